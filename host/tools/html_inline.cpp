/*
 * Finds inline script or style bodies with a single forward scan instead of a full HTML parser.
 * The scan jumps over comments and looks for the opening name, which must end at a space, '>', '/'
 * or the end of input. It then reads the attributes to find the end of the start tag and to spot
 * `src`, and searches for the closing name without regard to case. The text between the two is
 * kept, and the scan resumes after the end tag. Any unterminated comment, start tag or element
 * stops the scan and returns what was found so far.
 */
#include "html_inline.hpp"

#include <cctype>

namespace sorn::tools {
namespace {

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool starts_with_nocase(std::string_view text, std::size_t at, std::string_view prefix) {
  // Checks that enough text remains before comparing, so every index read stays in range.
  if (text.size() - at < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (lower(text[at + i]) != lower(prefix[i])) return false;
  }
  return true;
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Whether the character after a tag name ends the name.
bool ends_name(std::string_view text, std::size_t at) {
  // This stops "<scripts" from matching "<script", while "<script" at the very end of the input
  // still counts as a name.
  return at >= text.size() || is_space(text[at]) || text[at] == '>' || text[at] == '/';
}

std::size_t find_nocase(std::string_view text, std::string_view needle, std::size_t from) {
  for (std::size_t i = from; i + needle.size() <= text.size(); ++i) {
    if (starts_with_nocase(text, i, needle)) return i;
  }
  return std::string_view::npos;
}

struct StartTag {
  std::size_t end = std::string_view::npos;  // index just past '>'
  bool has_src = false;
};

// Reads the attributes of a start tag from `at` (just past the name) to its closing '>'.
StartTag read_start_tag(std::string_view html, std::size_t at) {
  StartTag tag;
  std::size_t i = at;
  while (i < html.size()) {
    const char c = html[i];
    if (c == '>') {
      tag.end = i + 1;
      return tag;
    }
    // Slashes are stepped over, so "<br/>"-style slashes are never read as attribute names.
    if (is_space(c) || c == '/') {
      ++i;
      continue;
    }
    const std::size_t name_start = i;
    while (i < html.size() && !is_space(html[i]) && html[i] != '=' && html[i] != '>' &&
           html[i] != '/') {
      ++i;
    }
    const std::string_view name = html.substr(name_start, i - name_start);
    // Only an attribute named exactly src, in any case, counts; "data-src" does not.
    if (name.size() == 3 && starts_with_nocase(name, 0, "src")) tag.has_src = true;
    while (i < html.size() && is_space(html[i])) ++i;
    if (i < html.size() && html[i] == '=') {
      ++i;
      while (i < html.size() && is_space(html[i])) ++i;
      // Quoted values are skipped whole, so a '>' inside quotes does not end the tag.
      if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
        const char quote = html[i];
        const std::size_t close = html.find(quote, i + 1);
        // An unclosed quote leaves `end` at npos, and the caller stops scanning.
        if (close == std::string_view::npos) return tag;
        i = close + 1;
      } else {
        while (i < html.size() && !is_space(html[i]) && html[i] != '>') ++i;
      }
    }
  }
  return tag;
}

}  // namespace

std::vector<std::string> inline_element_texts(std::string_view html, std::string_view tag) {
  std::vector<std::string> texts;
  const std::string open = "<" + std::string(tag);
  const std::string close = "</" + std::string(tag);
  std::size_t i = 0;
  while (i < html.size()) {
    // compare() clamps at the end of the input, so fewer than four remaining characters simply
    // fail to match.
    if (html.compare(i, 4, "<!--") == 0) {
      const std::size_t end = html.find("-->", i + 4);
      if (end == std::string_view::npos) break;
      i = end + 3;
      continue;
    }
    if (html[i] == '<' && starts_with_nocase(html, i, open) && ends_name(html, i + open.size())) {
      const StartTag start = read_start_tag(html, i + open.size());
      if (start.end == std::string_view::npos) break;
      std::size_t end = start.end;
      while (true) {
        // Each candidate "</tag" must end its name, so "</scripts" is stepped past by ++end and
        // the search goes on.
        end = find_nocase(html, close, end);
        if (end == std::string_view::npos || ends_name(html, end + close.size())) break;
        ++end;
      }
      if (end == std::string_view::npos) break;
      // Elements with src are still skipped whole; "<script src=a.js></script><script>x</script>"
      // gives just "x".
      if (!start.has_src) texts.emplace_back(html.substr(start.end, end - start.end));
      // Resumes just after the closing name; the rest of the end tag is passed by the ++i loop.
      i = end + close.size();
      continue;
    }
    ++i;
  }
  return texts;
}

}  // namespace sorn::tools
