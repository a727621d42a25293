#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace sorn {

// `text` as a JavaScript string literal (JSON's form, everything outside ASCII escaped).
std::string js_string(std::string_view text);

// Script resources are single function expressions; this calls one with the given argument
// literals. A trailing semicolon on the resource is tolerated.
std::string call_script_resource(std::string_view source,
                                 std::initializer_list<std::string> arguments);

}  // namespace sorn
