/*
 * Checks a message posted from the document, splits it into a command name and the arguments as
 * JSON text, and words the error for an unknown command.
 */
#include "lib/bridge_message.hpp"

#include <nlohmann/json.hpp>

namespace sorn {

Result<BridgeCall> parse_bridge_message(std::string_view json) {
  const auto message = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (message.is_discarded() || !message.is_object()) {
    return Error{"invalid host call: expected an object with `command` and `args`"};
  }
  const auto command = message.find("command");
  if (command == message.end() || !command->is_string()) {
    return Error{"invalid host call: `command` must be text"};
  }
  BridgeCall call{command->get<std::string>(), "{}"};
  const auto args = message.find("args");
  if (args != message.end() && !args->is_null()) {
    if (!args->is_object()) {
      return Error{"invalid arguments for command `" + call.command + "`: expected an object"};
    }
    // Arguments are written out again compactly, with non-ASCII escaped and invalid UTF-8
    // replaced, so args_json is ASCII; absent or null args keep "{}".
    call.args_json = args->dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
  }
  return call;
}

std::string unknown_command_error(std::string_view command) {
  return "unknown command `" + std::string(command) + "`";
}

}  // namespace sorn
