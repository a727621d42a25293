#pragma once

#include <cstdint>
#include <optional>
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

// Writes bytes as the brace initialiser of an unsigned char array: decimal values, comma-separated,
// wrapped before a line passes `width` characters after `indent`. A 0 is appended, so the array
// has the same length and contents as the one the string-literal form initialises (which adds its
// own terminating NUL); empty input therefore gives `{0}` rather than an array of no elements,
// which C++ forbids.
inline std::string cpp_byte_array(std::span<const std::uint8_t> bytes, std::string_view indent,
                                  std::size_t width = 96) {
  std::string out;
  out.reserve(bytes.size() * 4 + 16);
  out += indent;
  out += '{';
  std::size_t line_start = out.size();
  auto put = [&](std::uint8_t byte, bool last) {
    std::string item = std::to_string(byte);
    if (!last) item += ',';
    if (out.size() - line_start + item.size() > width) {
      out += '\n';
      out += indent;
      out += ' ';
      line_start = out.size();
    }
    out += item;
  };
  for (std::uint8_t byte : bytes) put(byte, false);
  put(0, true);
  out += '}';
  return out;
}

// How the generators spell embedded bytes. `string` is the smaller source and the quicker compile
// with GCC and Clang; MSVC refuses string literals longer than 64 KiB even when concatenated from
// short pieces, so builds there use `bytes`.
enum class LiteralStyle { string, bytes };

inline std::optional<LiteralStyle> parse_literal_style(std::string_view name) {
  if (name == "string") return LiteralStyle::string;
  if (name == "bytes") return LiteralStyle::bytes;
  return std::nullopt;
}

// The initialiser of an unsigned char array holding `bytes` followed by one 0, in either style.
inline std::string cpp_bytes_initializer(std::span<const std::uint8_t> bytes, LiteralStyle style,
                                         std::string_view indent) {
  return style == LiteralStyle::bytes ? cpp_byte_array(bytes, indent)
                                      : cpp_string_literal(bytes, indent);
}

}  // namespace sorn::tools
