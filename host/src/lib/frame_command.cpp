/*
 * Turns the frame command's JSON arguments into a window action and answers the command.
 * parse_window_action matches the `action` text against each action's wire name,
 * check_frame_caller admits only the main window showing the application origin, and
 * frame_result_json forms the reply. Every argument failure goes through one message builder that
 * lists all accepted names.
 */
#include "lib/frame_command.hpp"

#include <nlohmann/json.hpp>

#include "lib/app_config.hpp"
#include "lib/origin.hpp"

namespace sorn {
namespace {

// The reason, e.g. "unknown value", is followed by every wire name in kWindowActions order, in
// backticks and comma-separated, so the caller sees the whole accepted set.
std::string argument_error(std::string_view reason) {
  std::string message = "invalid argument `action` for command `";
  message += kFrameCommand;
  message += "`: ";
  message += reason;
  message += "; expected one of ";
  for (std::size_t i = 0; i < kWindowActions.size(); ++i) {
    if (i > 0) message += ", ";
    message += '`';
    message += window_action_name(kWindowActions[i]);
    message += '`';
  }
  return message;
}

}  // namespace

std::string_view window_action_name(WindowAction action) noexcept {
  // kWindowActions holds indices 0 to size-1 of kFrameActionNames, so each listed action has a
  // name; an index past the table gets an empty view instead of a read out of bounds.
  const auto index = static_cast<std::size_t>(action);
  return index < wire::kFrameActionNames.size() ? wire::kFrameActionNames[index]
                                                : std::string_view{};
}

std::optional<ResizeEdge> resize_edge(WindowAction action) noexcept {
  switch (action) {
    case WindowAction::ResizeNorth:
      return ResizeEdge::North;
    case WindowAction::ResizeSouth:
      return ResizeEdge::South;
    case WindowAction::ResizeEast:
      return ResizeEdge::East;
    case WindowAction::ResizeWest:
      return ResizeEdge::West;
    case WindowAction::ResizeNorthEast:
      return ResizeEdge::NorthEast;
    case WindowAction::ResizeNorthWest:
      return ResizeEdge::NorthWest;
    case WindowAction::ResizeSouthEast:
      return ResizeEdge::SouthEast;
    case WindowAction::ResizeSouthWest:
      return ResizeEdge::SouthWest;
    default:
      return std::nullopt;
  }
}

Result<WindowAction> parse_window_action(std::string_view json_args) {
  // Parsing without exceptions: malformed JSON yields a discarded value, which is reported like
  // missing arguments, as is valid JSON that is not an object, such as an array.
  const auto args = nlohmann::json::parse(json_args, nullptr, /*allow_exceptions=*/false);
  if (args.is_discarded() || !args.is_object()) return Error{argument_error("missing")};
  const auto found = args.find("action");
  if (found == args.end()) return Error{argument_error("missing")};
  if (!found->is_string()) return Error{argument_error("not text")};
  const auto& name = found->get_ref<const std::string&>();
  // A linear search with exact, case-sensitive comparison, so "Toggle-Maximize" is an unknown
  // value.
  for (WindowAction action : kWindowActions) {
    if (window_action_name(action) == name) return action;
  }
  return Error{argument_error("unknown value")};
}

Result<void> check_frame_caller(std::string_view label, std::optional<std::string_view> url) {
  if (label != kMainWindowLabel || !url || !is_app_origin(*url)) {
    return Error{std::string(kFrameCallerRefused)};
  }
  return {};
}

std::string frame_result_json(bool maximized) {
  return maximized ? R"({"maximized":true})" : R"({"maximized":false})";
}

}  // namespace sorn
