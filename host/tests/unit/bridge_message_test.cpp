/*
 * Tests parse_bridge_message, which splits a JSON call from the page into its command string and
 * its arguments as JSON text, and the error message built for an unknown command.
 */
#include "lib/bridge_message.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace sorn {
namespace {

TEST(BridgeMessage, SplitsCommandAndArguments) {
  const auto call =
      parse_bridge_message(R"({"command":"vandu_window","args":{"action":"state","n":[1,2]}})");
  ASSERT_TRUE(call.ok()) << call.error().message;
  EXPECT_EQ(call->command, "vandu_window");
  // Compared as parsed JSON, so key order and spacing in args_json do not matter.
  EXPECT_EQ(nlohmann::json::parse(call->args_json),
            nlohmann::json::parse(R"({"action":"state","n":[1,2]})"));
}

TEST(BridgeMessage, MissingOrNullArgumentsAreAnEmptyObject) {
  for (const char* message : {R"({"command":"x"})", R"({"command":"x","args":null})"}) {
    const auto call = parse_bridge_message(message);
    ASSERT_TRUE(call.ok()) << message;
    // An absent or null "args" turns into the text "{}", so callers always receive an object.
    EXPECT_EQ(call->args_json, "{}");
  }
}

// Refused: empty or invalid JSON, a top level that is not an object, a missing or non-string
// command, and arguments that are neither an object nor null.
TEST(BridgeMessage, RefusesMalformedCalls) {
  for (const char* message :
       {"", "not json", "[]", R"("vandu_window")", R"({"args":{}})", R"({"command":5})",
        R"({"command":"x","args":[1]})", R"({"command":"x","args":"action"})"}) {
    EXPECT_FALSE(parse_bridge_message(message).ok()) << message;
  }
}

TEST(BridgeMessage, UnknownCommandErrorNamesTheCommand) {
  // The command is quoted in backticks inside the message.
  EXPECT_NE(unknown_command_error("plugin:window|close").find("`plugin:window|close`"),
            std::string::npos);
}

}  // namespace
}  // namespace sorn
