/*
 * Builds JavaScript source text: string literals through nlohmann's JSON dump, and immediate calls
 * of script resources.
 */
#include "lib/script_call.hpp"

#include <nlohmann/json.hpp>

namespace sorn {

std::string js_string(std::string_view text) {
  return nlohmann::json(std::string(text))
      .dump(-1, ' ', /*ensure_ascii=*/true, nlohmann::json::error_handler_t::replace);
}

std::string call_script_resource(std::string_view source,
                                 std::initializer_list<std::string> arguments) {
  // Trailing semicolons and whitespace are trimmed because the source is wrapped in parentheses:
  // "f;" would give "(f;\n)(...)", which does not parse. A source made only of such characters
  // becomes empty.
  const auto end = source.find_last_not_of("; \t\r\n");
  source = end == std::string_view::npos ? std::string_view{} : source.substr(0, end + 1);
  std::string script = "(";
  script += source;
  script += "\n)(";
  bool first = true;
  for (const auto& argument : arguments) {
    if (!first) script += ", ";
    script += argument;
    first = false;
  }
  script += ");\n";
  return script;
}

}  // namespace sorn
