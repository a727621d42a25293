/*
 * Carries out window-frame actions asked for by a document. run_frame_command checks the caller by
 * window label and URL, parses the action, hands it to perform, then answers with the maximized
 * state read after the action. Close is the exception: perform does nothing for it, and the window
 * is destroyed only after the reply is sent.
 */
#include "window/frame_command_handler.hpp"

#include "lib/frame_command.hpp"

namespace sorn {
namespace {

Result<void> perform(platform::Window& window, WindowAction action) {
  // Resize actions are mapped to an edge first, so the switch only handles actions without one.
  if (const auto edge = resize_edge(action)) return window.begin_resize(*edge);
  switch (action) {
    case WindowAction::State:
    case WindowAction::Close:  // after the answer, see below
      return {};
    case WindowAction::Minimize:
      return window.minimize();
    case WindowAction::ToggleMaximize:
      return window.toggle_maximize();
    case WindowAction::Drag:
      return window.begin_move();
    default:
      // Reached for an action with no case and no resize edge; the caller rejects with this
      // message.
      return Error{"unhandled window action"};
  }
}

}  // namespace

void run_frame_command(platform::Window& window, std::string_view args_json,
                       platform::CommandReply& reply) {
  const std::optional<std::string> url = window.current_url();
  // The caller check comes before parsing, so a foreign page learns nothing about the argument
  // format.
  if (auto caller = check_frame_caller(window.label(), url); !caller) {
    reply.reject(caller.error().message);
    return;
  }
  const Result<WindowAction> action = parse_window_action(args_json);
  if (!action) {
    reply.reject(action.error().message);
    return;
  }
  if (auto done = perform(window, *action); !done) {
    reply.reject(done.error().message);
    return;
  }
  // is_maximized is read after perform, so the answer reflects the toggle or minimize just asked
  // for as far as the window reports it.
  reply.resolve(frame_result_json(window.is_maximized()));
  // Destroyed only once answered: the answer travels through the webview that goes with it.
  if (*action == WindowAction::Close) window.destroy();
}

}  // namespace sorn
