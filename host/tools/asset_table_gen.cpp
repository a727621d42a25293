// Build-time tool: embeds a built document as an asset table.
//
//   sorn-asset-table --dist DIR --output FILE.cpp --function NAME [--require KEY]...
//                    [--literal-style string|bytes]
//
// Every regular file under DIR becomes an entry keyed by its absolute path within the document
// ("/assets/index-abc.js"), stored as one Brotli stream. Beside the entries go the CSP hashes of
// every `.js` file and of the inline scripts and styles of every HTML file. The output defines
// `const sorn::AssetTable& sorn::NAME() noexcept` over constexpr data laid out by a perfect hash.
// The streams are written as string literals (the default) or, for compilers that limit their
// length, as byte arrays; both give the same table.

#include <brotli/decode.h>
#include <brotli/encode.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cpp_literal.hpp"
#include "csp_hash.hpp"
#include "html_inline.hpp"
#include "perfect_hash_builder.hpp"

namespace fs = std::filesystem;
using sorn::tools::cpp_string_literal;
using sorn::tools::LiteralStyle;

namespace {

struct Options {
  fs::path dist;
  fs::path output;
  std::string function;
  std::vector<std::string> required_keys;
  LiteralStyle literal_style = LiteralStyle::string;
};

struct Entry {
  std::string key;
  std::size_t size = 0;
  std::vector<std::uint8_t> brotli;
  std::vector<std::string> inline_scripts;  // CSP hashes
  std::vector<std::string> inline_styles;
  std::optional<std::string> script_hash;
};

std::optional<Options> parse_options(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    const std::string value = argv[i + 1];
    if (flag == "--dist") {
      options.dist = value;
    } else if (flag == "--output") {
      options.output = value;
    } else if (flag == "--function") {
      options.function = value;
    } else if (flag == "--require") {
      options.required_keys.push_back(value);
    } else if (flag == "--literal-style") {
      const auto style = sorn::tools::parse_literal_style(value);
      if (!style) return std::nullopt;
      options.literal_style = *style;
    } else {
      return std::nullopt;
    }
  }
  if (argc % 2 == 0 || options.dist.empty() || options.output.empty() || options.function.empty()) {
    return std::nullopt;
  }
  return options;
}

bool ends_with(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::optional<std::vector<std::uint8_t>> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::vector<std::uint8_t>> compress(const std::vector<std::uint8_t>& bytes) {
  std::size_t size = BrotliEncoderMaxCompressedSize(bytes.size());
  if (size == 0) size = bytes.size() + 1024;
  std::vector<std::uint8_t> out(size);
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                             bytes.size(), bytes.data(), &size, out.data())) {
    return std::nullopt;
  }
  out.resize(size);
  // A stream that does not round-trip would only show up as a blank asset at run time.
  std::vector<std::uint8_t> check(bytes.size());
  std::size_t check_size = check.size();
  if (BrotliDecoderDecompress(out.size(), out.data(), &check_size, check.data()) !=
          BROTLI_DECODER_RESULT_SUCCESS ||
      check_size != bytes.size() || check != bytes) {
    return std::nullopt;
  }
  return out;
}

std::optional<Entry> make_entry(const fs::path& file, std::string key) {
  auto bytes = read_file(file);
  if (!bytes) {
    std::cerr << "sorn-asset-table: cannot read " << file << '\n';
    return std::nullopt;
  }
  Entry entry;
  entry.key = std::move(key);
  entry.size = bytes->size();
  if (ends_with(entry.key, ".js")) entry.script_hash = sorn::tools::csp_sha256(*bytes);
  if (ends_with(entry.key, ".html") || ends_with(entry.key, ".htm")) {
    const std::string_view html(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    for (const auto& text : sorn::tools::inline_element_texts(html, "script")) {
      entry.inline_scripts.push_back(sorn::tools::csp_sha256(text));
    }
    for (const auto& text : sorn::tools::inline_element_texts(html, "style")) {
      entry.inline_styles.push_back(sorn::tools::csp_sha256(text));
    }
  }
  auto brotli = compress(*bytes);
  if (!brotli) {
    std::cerr << "sorn-asset-table: cannot compress " << file << '\n';
    return std::nullopt;
  }
  entry.brotli = std::move(*brotli);
  return entry;
}

std::optional<std::vector<Entry>> collect(const fs::path& dist) {
  std::error_code error;
  if (!fs::is_directory(dist, error)) {
    std::cerr << "sorn-asset-table: " << dist << " is not a directory (build the document first)\n";
    return std::nullopt;
  }
  std::vector<std::pair<std::string, fs::path>> files;
  for (auto it = fs::recursive_directory_iterator(dist, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file()) continue;
    files.emplace_back("/" + fs::relative(it->path(), dist).generic_string(), it->path());
  }
  if (error) {
    std::cerr << "sorn-asset-table: cannot list " << dist << ": " << error.message() << '\n';
    return std::nullopt;
  }
  std::sort(files.begin(), files.end());
  std::vector<Entry> entries;
  for (auto& [key, path] : files) {
    auto entry = make_entry(path, key);
    if (!entry) return std::nullopt;
    entries.push_back(std::move(*entry));
  }
  return entries;
}

std::string string_list(std::string_view name, const std::vector<std::string>& items) {
  std::string out = "constexpr std::string_view " + std::string(name) + "[] = {\n";
  for (const auto& item : items) out += cpp_string_literal(item, "    ", 1 << 20) + ",\n";
  return out + "};\n";
}

std::string render(const Options& options, const std::vector<Entry>& entries,
                   const sorn::tools::PerfectHashLayout& layout) {
  std::ostringstream out;
  out << "// Generated by sorn-asset-table from the document's build output; do not edit.\n"
         "#include <cstdint>\n#include <span>\n#include <string_view>\n\n"
         "#include \"lib/asset_table.hpp\"\n\n"
         "namespace sorn {\nnamespace {\n\n";

  const auto hashes_span = [](const std::vector<std::string>& hashes, const std::string& name) {
    return hashes.empty() ? std::string("{}") : name;
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    out << "// " << cpp_string_literal(entry.key, "", 1 << 20) << '\n'
        << "constexpr unsigned char kData" << i << "[] =\n"
        << sorn::tools::cpp_bytes_initializer(entry.brotli, options.literal_style, "    ") << ";\n";
    if (!entry.inline_scripts.empty()) {
      out << string_list("kInlineScripts" + std::to_string(i), entry.inline_scripts);
    }
    if (!entry.inline_styles.empty()) {
      out << string_list("kInlineStyles" + std::to_string(i), entry.inline_styles);
    }
    out << '\n';
  }

  // Entries in slot order, so that find() indexes straight into the array.
  std::vector<std::size_t> in_slot(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) in_slot[layout.slot_of[i]] = i;

  std::string assets = "{}";
  std::string seeds = "{}";
  std::string scripts = "{}";
  if (!entries.empty()) {
    out << "constexpr Asset kAssets[] = {\n";
    for (std::size_t i : in_slot) {
      const Entry& entry = entries[i];
      out << "    {" << cpp_string_literal(entry.key, "", 1 << 20) << ", {kData" << i << ", "
          << entry.brotli.size() << "}, " << entry.size << ", "
          << hashes_span(entry.inline_scripts, "kInlineScripts" + std::to_string(i)) << ", "
          << hashes_span(entry.inline_styles, "kInlineStyles" + std::to_string(i)) << "},\n";
    }
    out << "};\n\nconstexpr std::uint32_t kSeeds[] = {";
    for (std::size_t b = 0; b < layout.seeds.size(); ++b) {
      out << (b % 12 == 0 ? "\n    " : " ") << layout.seeds[b] << ',';
    }
    out << "\n};\n\n";
    assets = "kAssets";
    seeds = "kSeeds";
  }
  std::vector<std::string> script_hashes;
  for (const Entry& entry : entries) {
    if (entry.script_hash) script_hashes.push_back(*entry.script_hash);
  }
  if (!script_hashes.empty()) {
    out << string_list("kScriptHashes", script_hashes) << '\n';
    scripts = "kScriptHashes";
  }
  out << "constexpr AssetTable kTable{std::span<const Asset>(" << assets
      << "), std::span<const std::uint32_t>(" << seeds << "), std::span<const std::string_view>("
      << scripts << ")};\n\n"
      << "consteval bool every_key_finds_its_entry() {\n"
         "  for (const Asset& asset : kTable.assets()) {\n"
         "    if (kTable.find(asset.key) != &asset) return false;\n"
         "  }\n"
         "  return true;\n"
         "}\n"
         "static_assert(every_key_finds_its_entry());\n\n"
         "}  // namespace\n\n"
      << "const AssetTable& " << options.function << "() noexcept { return kTable; }\n\n"
      << "}  // namespace sorn\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = parse_options(argc, argv);
  if (!options) {
    std::cerr << "usage: sorn-asset-table --dist DIR --output FILE.cpp --function NAME "
                 "[--require KEY]... [--literal-style string|bytes]\n";
    return 2;
  }
  const auto entries = collect(options->dist);
  if (!entries) return 1;
  for (const auto& key : options->required_keys) {
    const bool present = std::any_of(entries->begin(), entries->end(),
                                     [&](const Entry& entry) { return entry.key == key; });
    if (!present) {
      std::cerr << "sorn-asset-table: " << options->dist << " has no " << key
                << " (build the document first)\n";
      return 1;
    }
  }
  std::vector<std::string> keys;
  for (const Entry& entry : *entries) keys.push_back(entry.key);
  const auto layout = sorn::tools::build_perfect_hash(keys);
  if (!layout) {
    std::cerr << "sorn-asset-table: no perfect hash for these keys\n";
    return 1;
  }
  const std::string source = render(*options, *entries, *layout);
  std::ofstream file(options->output, std::ios::binary | std::ios::trunc);
  file << source;
  if (!file.flush()) {
    std::cerr << "sorn-asset-table: cannot write " << options->output << '\n';
    return 1;
  }
  return 0;
}
