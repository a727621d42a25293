// The build-time side of the asset table: inline element scanning, CSP hashes, the perfect hash,
// and the tables and texts the generators produce from the fixture folders, in either literal
// style.

#include <brotli/decode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "csp_hash.hpp"
#include "fixture_tables.hpp"
#include "html_inline.hpp"
#include "lib/perfect_hash.hpp"
#include "perfect_hash_builder.hpp"

namespace sorn {
namespace {

// The name becomes the test suffix; texts lists the expected inline contents in document order.
struct InlineCase {
  std::string name;
  std::string html;
  std::string tag;
  std::vector<std::string> texts;
};

class InlineElements : public testing::TestWithParam<InlineCase> {};

TEST_P(InlineElements, FindsExactlyTheInlineTexts) {
  const auto& c = GetParam();
  // The whole vector is compared, so order, count and exact whitespace inside each element all
  // matter.
  EXPECT_EQ(tools::inline_element_texts(c.html, c.tag), c.texts);
}

// Any attribute named exactly "src", in any case, marks the element external and skips it, while
// "data-src" does not; a ">" inside a quoted attribute does not end the start tag; an end tag must
// match the full name, so "</scripted>" stays content; comments are skipped; an empty element
// yields one empty text and an unterminated one yields none.
INSTANTIATE_TEST_SUITE_P(
    Html, InlineElements,
    testing::Values(
        InlineCase{"none", "<p>hi</p>", "script", {}},
        InlineCase{"plain", "<script>a()</script>", "script", {"a()"}},
        InlineCase{"exact_whitespace", "<script>\n  a();\n</script>", "script", {"\n  a();\n"}},
        InlineCase{"external_skipped", "<script type=module src=\"/a.js\"></script>", "script", {}},
        InlineCase{
            "src_any_case", "<script SRC='/a.js'></script><script>b</script>", "script", {"b"}},
        InlineCase{"data_src_is_not_src", "<script data-src=\"x\">c</script>", "script", {"c"}},
        InlineCase{"tag_any_case", "<SCRIPT>d</Script>", "script", {"d"}},
        InlineCase{"quoted_gt_in_attribute", "<script title=\"a>b\">e</script>", "script", {"e"}},
        InlineCase{"longer_tag_names", "<scripts>x</scripts><scripting>", "script", {}},
        InlineCase{"end_tag_prefix", "<script>'</scripted>'</script>", "script", {"'</scripted>'"}},
        InlineCase{
            "in_comment", "<!-- <script>no</script> --><script>yes</script>", "script", {"yes"}},
        InlineCase{"empty_element", "<script></script>", "script", {""}},
        InlineCase{"unterminated", "<script>never ends", "script", {}},
        InlineCase{
            "style", "<style media=screen>p{}</style><link rel=stylesheet>", "style", {"p{}"}},
        InlineCase{"styles_not_scripts", "<style>p{}</style>", "script", {}}),
    [](const auto& info) { return info.param.name; });

// The result is the base64 SHA-256 digest wrapped as a quoted CSP source; the empty string and
// "abc" have well-known SHA-256 digests.
TEST(CspSha256, MatchesKnownDigests) {
  EXPECT_EQ(tools::csp_sha256(std::string_view{}),
            "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
  EXPECT_EQ(tools::csp_sha256(std::string_view{"abc"}),
            "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='");
}

TEST(PerfectHash, PlacesManyKeysInDistinctSlotsFoundByTheLookupFormula) {
  std::vector<std::string> keys;
  for (int i = 0; i < 3000; ++i) {
    keys.push_back("/assets/module-" + std::to_string(i) + (i % 2 ? ".js" : ".css"));
  }
  const auto layout = tools::build_perfect_hash(keys);
  ASSERT_TRUE(layout.has_value());
  // As many distinct slots as keys means no two keys collide, and a largest slot below the key
  // count means all 3000 slots from 0 to 2999 are used.
  std::set<std::size_t> slots(layout->slot_of.begin(), layout->slot_of.end());
  EXPECT_EQ(slots.size(), keys.size());
  EXPECT_LT(*slots.rbegin(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // The lookup formula: the seed-0 hash modulo the number of seeds picks a seed, and the key's
    // hash under that seed modulo the key count must be the slot the builder assigned.
    const std::uint32_t seed = layout->seeds[perfect_hash(keys[i], 0) % layout->seeds.size()];
    ASSERT_EQ(perfect_hash(keys[i], seed) % keys.size(), layout->slot_of[i]) << keys[i];
  }
}

TEST(PerfectHash, EdgeSets) {
  // A repeated key cannot get two distinct slots, so the builder refuses the set; an empty set
  // builds with no seeds, and a single key takes slot 0.
  EXPECT_FALSE(tools::build_perfect_hash({"/a", "/b", "/a"}).has_value());
  const auto empty = tools::build_perfect_hash({});
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->seeds.empty());
  const auto one = tools::build_perfect_hash({"/index.html"});
  ASSERT_TRUE(one.has_value());
  EXPECT_EQ(one->slot_of, std::vector<std::size_t>{0});
}

// The site fixture as each literal style spells it; both must give the same table.
struct TableForm {
  std::string name;
  // A function returning the table, so each literal style is fetched through its own generated
  // accessor.
  const AssetTable& (*table)() noexcept;
};

void PrintTo(const TableForm& form, std::ostream* os) { *os << form.name; }

class GeneratedTable : public testing::TestWithParam<TableForm> {};

INSTANTIATE_TEST_SUITE_P(LiteralStyles, GeneratedTable,
                         testing::Values(TableForm{"string", fixture_site_assets},
                                         TableForm{"bytes", fixture_site_assets_bytes}),
                         [](const auto& info) { return info.param.name; });

// Walks the fixture folder; each regular file's key is "/" plus its path with forward slashes, so
// "site/brand/icon.png" becomes "/brand/icon.png", and the recorded size is that of the
// uncompressed file. Matching the file count to the table size shows the table holds nothing
// extra.
TEST_P(GeneratedTable, HoldsEveryFixtureFileUnderItsKeyAndNothingElse) {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(SORN_FIXTURE_DIR) / "site";
  const auto& table = GetParam().table();
  std::size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const std::string key = "/" + fs::relative(entry.path(), root).generic_string();
    const Asset* asset = table.find(key);
    ASSERT_NE(asset, nullptr) << key;
    EXPECT_EQ(asset->key, key);
    EXPECT_EQ(asset->size, entry.file_size()) << key;
  }
  EXPECT_EQ(table.size(), files);
  // Near misses that must not match: a missing slash, a trailing space or slash, another case, a
  // key prefix, and the escaped spelling of a key that is stored decoded.
  for (std::string_view absent :
       {"", "/", "index.html", "/index.htm", "/index.html ", "/INDEX.HTML", "/assets/",
        "/assets/app-Ab12Cd34.j", "/notes/read%20me.txt", "/docs/inline.html/"}) {
    EXPECT_EQ(table.find(absent), nullptr) << absent;
  }
}

TEST_P(GeneratedTable, EveryStreamDecompressesToItsFile) {
  for (const Asset& asset : GetParam().table().assets()) {
    const auto expected = fixture_bytes("site" + std::string(asset.key));
    // One byte of room beyond the recorded size, so that a longer stream shows as a mismatch.
    std::vector<std::uint8_t> out(asset.size + 1);
    std::size_t out_size = out.size();
    ASSERT_EQ(
        BrotliDecoderDecompress(asset.brotli.size(), asset.brotli.data(), &out_size, out.data()),
        BROTLI_DECODER_RESULT_SUCCESS)
        << asset.key;
    // The decoder sets out_size to the bytes it wrote, so the buffer is cut to that before
    // comparing with the file.
    out.resize(out_size);
    EXPECT_EQ(out, expected) << asset.key;
  }
}

TEST_P(GeneratedTable, ListsScriptHashesByKeyAndInlineHashesPerPage) {
  const auto& table = GetParam().table();
  const std::vector<std::string_view> scripts(table.script_hashes().begin(),
                                              table.script_hashes().end());
  // The two file script hashes of the fixture site, in this order; the inline hashes are kept per
  // page on the asset instead.
  EXPECT_EQ(scripts, (std::vector<std::string_view>{
                         "'sha256-vWvR80E9BobHJBB23LzADqYz33syLQVls0HOsfp/VBI='",
                         "'sha256-ocIB9i2YCSGvgFSVSterQRfCgKBBLgJyPs7774rbNik='"}));
  const Asset* index = table.find("/index.html");
  ASSERT_NE(index, nullptr);
  EXPECT_TRUE(index->inline_script_hashes.empty());
  EXPECT_TRUE(index->inline_style_hashes.empty());
  const Asset* inline_page = table.find("/docs/inline.html");
  ASSERT_NE(inline_page, nullptr);
  EXPECT_EQ(inline_page->inline_script_hashes.size(), 2u);
  // The fixture page holds two inline scripts and one inline style, while the entry page holds
  // none.
  EXPECT_EQ(inline_page->inline_style_hashes.size(), 1u);
}

struct TextCase {
  std::string name;
  std::string_view (*text)() noexcept;
  std::string file;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class EmbeddedText : public testing::TestWithParam<TextCase> {};

TEST_P(EmbeddedText, IsExactlyTheFile) {
  const auto bytes = fixture_bytes("text/" + GetParam().file);
  // The accessor must return exactly the file's bytes; for the empty file that is an empty view.
  EXPECT_EQ(GetParam().text(), std::string(bytes.begin(), bytes.end()));
}

// Each text is checked in both literal styles, and the empty file covers a literal of length zero.
INSTANTIATE_TEST_SUITE_P(
    LiteralStyles, EmbeddedText,
    testing::Values(TextCase{"mixed_string", resources::fixture_mixed_string, "mixed.txt"},
                    TextCase{"empty_string", resources::fixture_empty_string, "empty.txt"},
                    TextCase{"mixed_bytes", resources::fixture_mixed_bytes, "mixed.txt"},
                    TextCase{"empty_bytes", resources::fixture_empty_bytes, "empty.txt"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace sorn
