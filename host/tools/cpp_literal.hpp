#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace sorn::tools {

// Writes bytes as C++ string-literal pieces of at most `width` source characters each, one per
// line, indented by `indent`. Non-printable bytes become three-digit octal escapes, which can never
// swallow a following digit the way hex escapes do. Empty input gives one `""`.
inline std::string cpp_string_literal(std::span<const std::uint8_t> bytes, std::string_view indent,
                                      std::size_t width = 96) {
  static constexpr char kOctal[] = "01234567";
  std::string out;
  out.reserve(bytes.size() * 2 + 16);
  std::string line;
  auto flush = [&] {
    out += indent;
    out += '"';
    out += line;
    out += "\"\n";
    line.clear();
  };
  for (std::uint8_t byte : bytes) {
    if (byte == '"' || byte == '\\' || byte == '?') {
      line += '\\';
      line += static_cast<char>(byte);
    } else if (byte >= 0x20 && byte < 0x7f) {
      line += static_cast<char>(byte);
    } else {
      line += '\\';
      line += kOctal[(byte >> 6) & 7];
      line += kOctal[(byte >> 3) & 7];
      line += kOctal[byte & 7];
    }
    if (line.size() >= width) flush();
  }
  if (!line.empty() || out.empty()) flush();
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

inline std::string cpp_string_literal(std::string_view text, std::string_view indent,
                                      std::size_t width = 96) {
  return cpp_string_literal(
      std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), indent, width);
}

}  // namespace sorn::tools
