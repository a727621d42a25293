#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "lib/bridge_contract.hpp"
#include "lib/result.hpp"

namespace sorn {

// What the document may ask of its window through the frame command (the actions and their
// wire names come from the bridge contract).
using WindowAction = wire::FrameAction;

enum class ResizeEdge { North, South, East, West, NorthEast, NorthWest, SouthEast, SouthWest };

inline constexpr std::array<WindowAction, wire::kFrameActionNames.size()> kWindowActions = [] {
  std::array<WindowAction, wire::kFrameActionNames.size()> actions{};
  for (std::size_t i = 0; i < actions.size(); ++i) actions[i] = static_cast<WindowAction>(i);
  return actions;
}();

// The action's wire name: "state", "toggle-maximize", "resize-north-east", ...
std::string_view window_action_name(WindowAction action) noexcept;

// The edge a resize action starts from; nullopt for the other actions.
std::optional<ResizeEdge> resize_edge(WindowAction action) noexcept;

// Reads `action` from the command's JSON arguments. A missing, non-text or unknown `action` (or
// arguments that are not a JSON object) fails with the argument error, which names `action` and
// lists every value.
Result<WindowAction> parse_window_action(std::string_view json_args);

// Only the main window, showing a document of the application origin, may control its frame.
// `url` is the calling webview's current URL, nullopt when it could not be read.
Result<void> check_frame_caller(std::string_view label, std::optional<std::string_view> url);

inline constexpr std::string_view kFrameCallerRefused =
    "Only the local main window can control its frame";

// The command's answer: {"maximized":true} or {"maximized":false}.
std::string frame_result_json(bool maximized);

}  // namespace sorn
