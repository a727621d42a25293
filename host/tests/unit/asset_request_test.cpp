/*
 * Unit tests for resolve_asset_request, which maps a request path onto an asset table and answers
 * with a status, the key it actually served, a content type, the decompressed body and any
 * headers. A table of paths checks exact lookup, the fallback order, case sensitivity, slash
 * handling, percent-decoding and dropping of queries. Separate tests check that only HTML answers
 * carry the policy header, and that a missing entry page, a stream the decoder rejects or a stream
 * longer than its recorded size make the call fail. percent_decode is also checked on its own.
 */
#include "lib/asset_request.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_tables.hpp"
#include "lib/content_policy.hpp"

namespace sorn {
namespace {

// One requested path, the key expected to be served for it and the content type expected for that
// key.
struct RequestCase {
  std::string path;
  std::string served_key;
  std::string content_type;
};

// Prints only the path, so a failing instance is named by what was requested.
void PrintTo(const RequestCase& c, std::ostream* os) { *os << '"' << c.path << '"'; }

class AssetRequest : public testing::TestWithParam<RequestCase> {};

TEST_P(AssetRequest, ServesTheResolvedFileWithItsType) {
  const auto& c = GetParam();
  const auto response = resolve_asset_request(fixture_site_assets(), c.path);
  ASSERT_TRUE(response.ok()) << response.error().message;
  EXPECT_EQ(response->status, 200);
  EXPECT_EQ(response->served_key, c.served_key);
  EXPECT_EQ(response->content_type, c.content_type);
  // The body must equal the source file byte for byte: served key "/about.html" is compared with
  // the fixture file "site/about.html".
  EXPECT_EQ(response->body, fixture_bytes("site" + c.served_key));
}

// "/guide/" falls through to the entry page because neither "/guide/.html" nor
// "/guide//index.html" is a key. "/notes%2Fread%20me.txt" shows that decoding happens before the
// lookup, so an escaped slash still splits folders. "/notes/read%2" keeps its broken escape, names
// no key and ends on the entry page.
INSTANTIATE_TEST_SUITE_P(
    Paths, AssetRequest,
    testing::Values(
        // The bare origin and the entry page itself.
        RequestCase{"", "/index.html", "text/html"}, RequestCase{"/", "/index.html", "text/html"},
        RequestCase{"/index.html", "/index.html", "text/html"},
        // Every kind of the table.
        RequestCase{"/assets/app-Ab12Cd34.js", "/assets/app-Ab12Cd34.js", "text/javascript"},
        RequestCase{"/assets/app-Ef56Gh78.css", "/assets/app-Ef56Gh78.css", "text/css"},
        RequestCase{"/fonts/face.woff2", "/fonts/face.woff2", "application/font-woff"},
        RequestCase{"/brand/favicon.ico", "/brand/favicon.ico", "image/vnd.microsoft.icon"},
        RequestCase{"/brand/icon.png", "/brand/icon.png", "image/png"},
        RequestCase{"/brand/stamp.svg", "/brand/stamp.svg", "image/svg+xml"},
        RequestCase{"/notes/empty.txt", "/notes/empty.txt", "text/plain"},
        RequestCase{"/notes/data.bin", "/notes/data.bin", "application/octet-stream"},
        // Fallbacks, in order: + ".html", + "/index.html", then the entry page.
        RequestCase{"/about", "/about.html", "text/html"},
        RequestCase{"/guide", "/guide/index.html", "text/html"},
        RequestCase{"/settings", "/index.html", "text/html"},
        RequestCase{"/assets/missing-00000000.js", "/index.html", "text/html"},
        RequestCase{"/guide/", "/index.html", "text/html"},
        // Keys are exact and case-sensitive.
        RequestCase{"/Index.html", "/index.html", "text/html"},
        RequestCase{"/ABOUT", "/index.html", "text/html"},
        // One leading slash is removed, so a doubled one names another key.
        RequestCase{"//about.html", "/index.html", "text/html"},
        // Percent-escapes are decoded before the lookup; broken ones stay as written.
        RequestCase{"/notes/read%20me.txt", "/notes/read me.txt", "text/plain"},
        RequestCase{"/notes/100%25.txt", "/notes/100%.txt", "text/plain"},
        RequestCase{"/%61bout.html", "/about.html", "text/html"},
        RequestCase{"/notes/100%.txt", "/notes/100%.txt", "text/plain"},
        RequestCase{"/notes/read%2", "/index.html", "text/html"},
        RequestCase{"/notes%2Fread%20me.txt", "/notes/read me.txt", "text/plain"},
        // A query or fragment passed along with the path does not take part.
        RequestCase{"/about.html?v=2", "/about.html", "text/html"},
        RequestCase{"/?sheet=x#/todos", "/index.html", "text/html"}));

TEST(AssetRequestHeaders, HtmlCarriesThePolicyAndNothingElseDoes) {
  const auto html = resolve_asset_request(fixture_site_assets(), "/");
  ASSERT_TRUE(html.ok());
  ASSERT_EQ(html->headers.size(), 1u);
  EXPECT_EQ(html->headers[0].first, "Content-Security-Policy");
  // The expected header is built from the same policy text and table for "/index.html", so any
  // script hashes that csp_header adds show up on both sides.
  EXPECT_EQ(html->headers[0].second,
            csp_header(content_policy(), fixture_site_assets(), "/index.html"));

  // A fallback answers with the policy of the page it actually served.
  const auto fallback = resolve_asset_request(fixture_site_assets(), "/settings");
  ASSERT_TRUE(fallback.ok());
  // "/settings" is served from "/index.html", so its header must be identical to the one for "/".
  EXPECT_EQ(fallback->headers, html->headers);

  const auto script = resolve_asset_request(fixture_site_assets(), "/assets/app-Ab12Cd34.js");
  ASSERT_TRUE(script.ok());
  EXPECT_TRUE(script->headers.empty());
}

// This table has no "/index.html". "/page" still resolves through the ".html" fallback, but "/"
// and "/settings" have no last resort and must fail, with the message naming the requested path
// and resolve_asset_key returning an empty key.
TEST(AssetRequestFailure, WithoutAnEntryPageUnknownPathsFail) {
  const auto& table = fixture_no_index_assets();
  ASSERT_TRUE(resolve_asset_request(table, "/page").ok());
  EXPECT_FALSE(resolve_asset_request(table, "/").ok());
  const auto missing = resolve_asset_request(table, "/settings");
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().message.find("/settings"), std::string::npos);
  EXPECT_TRUE(resolve_asset_key(table, "/settings").empty());
}

TEST(AssetRequestFailure, ABrokenStreamFailsInsteadOfServingGarbage) {
  static constexpr std::uint8_t kNotBrotli[] = {0xff, 0xff, 0xff, 0xff};
  static constexpr Asset kAssets[] = {{"/index.html", kNotBrotli, 4, {}, {}}};
  static constexpr std::uint32_t kSeeds[] = {1};
  static constexpr AssetTable kTable(kAssets, kSeeds, {});
  // The lookup itself succeeds, so the failure asserted below can only come from decompressing the
  // stream.
  ASSERT_NE(kTable.find("/index.html"), nullptr);
  const auto response = resolve_asset_request(kTable, "/");
  ASSERT_FALSE(response.ok());
  EXPECT_NE(response.error().message.find("/index.html"), std::string::npos);
}

TEST(AssetRequestFailure, AStreamLongerThanRecordedFails) {
  // A valid stream of "fixture entry" style content, but recorded one byte short.
  const Asset* real = fixture_site_assets().find("/about.html");
  ASSERT_NE(real, nullptr);
  // The real stream of "/about.html" under the entry key, recorded one byte shorter than it
  // decompresses to; if that file is 120 bytes, the decoder yields 120 where 119 were expected,
  // and the request must fail.
  const Asset short_asset{"/index.html", real->brotli, real->size - 1, {}, {}};
  static constexpr std::uint32_t kSeeds[] = {1};
  const AssetTable table(std::span(&short_asset, 1), kSeeds, {});
  EXPECT_FALSE(resolve_asset_request(table, "/").ok());
}

struct DecodeCase {
  std::string encoded;
  std::string decoded;
};

class PercentDecode : public testing::TestWithParam<DecodeCase> {};

TEST_P(PercentDecode, DecodesValidEscapesOnly) {
  EXPECT_EQ(percent_decode(GetParam().encoded), GetParam().decoded);
}

// "%2f%2F" shows hex digits in either case; "%zz%41" keeps the invalid escape and still decodes
// the next one; in "%%41" the first "%" is not followed by two hex digits and stays; "+" is not
// turned into a space.
INSTANTIATE_TEST_SUITE_P(Texts, PercentDecode,
                         testing::Values(DecodeCase{"", ""}, DecodeCase{"plain", "plain"},
                                         DecodeCase{"a%20b", "a b"}, DecodeCase{"%2f%2F", "//"},
                                         DecodeCase{"%C5%A1", "\xc5\xa1"},
                                         DecodeCase{"100%", "100%"}, DecodeCase{"%4", "%4"},
                                         DecodeCase{"%zz%41", "%zzA"}, DecodeCase{"%%41", "%A"},
                                         DecodeCase{"+", "+"}));

}  // namespace
}  // namespace sorn
