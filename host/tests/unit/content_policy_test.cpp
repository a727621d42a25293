/*
 * Tests csp_header, which takes a policy text, an asset table and the served key, and returns the
 * policy with the table's script hashes appended to script-src and that page's own inline hashes
 * appended to script-src and style-src. It also checks that content_policy is the resource file's
 * text on a single line.
 */
#include "lib/content_policy.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "fixture_tables.hpp"

namespace sorn {
namespace {

// The hashes of the fixture site: two script files, then the two inline scripts and one inline
// style of "/docs/inline.html".
constexpr std::string_view kEntryHash = "'sha256-vWvR80E9BobHJBB23LzADqYz33syLQVls0HOsfp/VBI='";
constexpr std::string_view kLazyHash = "'sha256-ocIB9i2YCSGvgFSVSterQRfCgKBBLgJyPs7774rbNik='";
constexpr std::string_view kInlineScript1 = "'sha256-8rs5+OC6hkqjGoFGpLXZTrVxMzBrQcCd14GHFVLvinM='";
constexpr std::string_view kInlineScript2 = "'sha256-IjMIawqygG3zJETL+AQ3Q0V9ChxIoQc2yTjve17W2IE='";
constexpr std::string_view kInlineStyle = "'sha256-XeYlw2NVzOfB1UCIJqCyGr+0n7bA4fFslFpvKu84IAw='";

constexpr std::string_view kPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' data:; "
    "connect-src 'none'";

TEST(CspHeader, AppendsEveryScriptHashToScriptSrc) {
  const std::string expected = "default-src 'none'; script-src 'self' " + std::string(kEntryHash) +
                               " " + std::string(kLazyHash) +
                               "; style-src 'self'; img-src 'self' data:; connect-src 'none'";
  EXPECT_EQ(csp_header(kPolicy, fixture_site_assets(), "/index.html"), expected);
}

TEST(CspHeader, AddsTheFilesOwnInlineHashesToTheirDirectives) {
  const std::string expected = "default-src 'none'; script-src 'self' " + std::string(kEntryHash) +
                               " " + std::string(kLazyHash) + " " + std::string(kInlineScript1) +
                               " " + std::string(kInlineScript2) + "; style-src 'self' " +
                               std::string(kInlineStyle) +
                               "; img-src 'self' data:; connect-src 'none'";
  // The page's inline script hashes follow the table's script hashes, and its inline style hash
  // goes to style-src.
  EXPECT_EQ(csp_header(kPolicy, fixture_site_assets(), "/docs/inline.html"), expected);
}

TEST(CspHeader, LeavesAPolicyWithoutScriptSrcAsStrictAsWritten) {
  // Without a script-src directive no hashes are added and no directive is created.
  EXPECT_EQ(csp_header("default-src 'none'; img-src 'self'", fixture_site_assets(), "/index.html"),
            "default-src 'none'; img-src 'self'");
}

TEST(CspHeader, NormalisesSeparatorsAndKeepsDirectiveOrder) {
  // Whitespace around directives is trimmed, empty directives are dropped, and the rest are joined
  // with "; " and no trailing separator, in their written order.
  EXPECT_EQ(csp_header("  img-src 'self' ;script-src 'self';; base-uri 'none';\n",
                       fixture_no_index_assets(), "/page.html"),
            "img-src 'self'; script-src 'self'; base-uri 'none'");
}

TEST(ContentPolicy, IsTheResourceTextOnOneLine) {
  std::ifstream in(SORN_RESOURCES_DIR "/content-policy.txt", std::ios::binary);
  ASSERT_TRUE(in);
  std::string text{std::istreambuf_iterator<char>(in), {}};
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  EXPECT_EQ(content_policy(), text);
  EXPECT_EQ(content_policy().find('\n'), std::string_view::npos);
  EXPECT_TRUE(content_policy().starts_with("default-src 'none'; script-src 'self'; "));
}

}  // namespace
}  // namespace sorn
