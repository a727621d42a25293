/*
 * Reads the built-in content security policy and builds the CSP header for an HTML asset. The
 * policy is split into directives, and script and inline hashes are appended only to directives
 * already present. The directives are then joined again.
 */
#include "lib/content_policy.hpp"

#include <vector>

#include "lib/resources.hpp"

namespace sorn {
namespace {

std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The name is the text before the first space or tab; a directive with no sources is all name.
std::string_view directive_name(std::string_view directive) {
  return directive.substr(0, directive.find_first_of(" \t"));
}

void append_sources(std::string& directive, std::span<const std::string_view> sources) {
  for (std::string_view source : sources) {
    directive += ' ';
    directive += source;
  }
}

}  // namespace

std::string_view content_policy() { return trim(resources::content_policy_txt()); }

std::string csp_header(std::string_view policy, const AssetTable& table,
                       std::string_view html_key) {
  const Asset* html = table.find(html_key);
  std::vector<std::string> directives;
  // Splits on ';', trimming each piece and dropping empty ones, so "a ; ;b" gives "a" and "b".
  while (!policy.empty()) {
    const auto end = policy.find(';');
    const std::string_view directive = trim(policy.substr(0, end));
    if (!directive.empty()) directives.emplace_back(directive);
    policy = end == std::string_view::npos ? std::string_view{} : policy.substr(end + 1);
  }
  // Hashes only widen a directive the policy already has; a missing one falls back to default-src,
  // which must stay as strict as written.
  for (auto& directive : directives) {
    const std::string_view name = directive_name(directive);
    if (name == "script-src") {
      append_sources(directive, table.script_hashes());
      // With no asset under html_key, only the table-wide script hashes are added.
      if (html) append_sources(directive, html->inline_script_hashes);
    } else if (name == "style-src" && html) {
      append_sources(directive, html->inline_style_hashes);
    }
  }
  std::string header;
  for (const auto& directive : directives) {
    // Directives are joined with "; ", e.g. "default-src 'self'; script-src 'self' 'sha256-…'".
    if (!header.empty()) header += "; ";
    header += directive;
  }
  return header;
}

}  // namespace sorn
