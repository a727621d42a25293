#pragma once

#include <string>
#include <string_view>

#include "lib/result.hpp"

namespace sorn {

// One call from the document: what the bridge's `invoke(command, args)` posts over the channel,
// `{"command": "...", "args": {...}}`.
struct BridgeCall {
  std::string command;
  std::string args_json;  // the arguments object as JSON text, "{}" when absent
};

// Fails when the message is not an object with a text `command` and, if present, object `args`.
Result<BridgeCall> parse_bridge_message(std::string_view json);

// The error for a command name the host does not know.
std::string unknown_command_error(std::string_view command);

}  // namespace sorn
