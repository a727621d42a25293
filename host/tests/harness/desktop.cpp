/*
 * Drives the test display by running xdotool, xprop and import with DISPLAY set, passing 10 s to
 * run_to_end, and parses their printed output into window ids, pids and geometry. Window ids
 * travel as the decimal strings xdotool prints. request_close alone talks to the X server through
 * Xlib, sending WM_DELETE_WINDOW under a temporary error handler so a window that has already gone
 * does not end the test process.
 */
#include "desktop.hpp"

#include <X11/Xlib.h>

#include <cstring>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "process.hpp"
#include "wait.hpp"

namespace sorn::harness {

std::string Desktop::run(std::vector<std::string> argv) const {
  Launch launch;
  launch.argv = std::move(argv);
  // Points every tool at this desktop's display.
  launch.env = {{"DISPLAY", display_}};
  return run_to_end(std::move(launch), 10s).out;
}

std::vector<std::string> Desktop::find_windows(const std::string& pattern) const {
  // xdotool prints one window id per line; blank lines are skipped, so no match gives an empty
  // list.
  std::istringstream lines(run({"xdotool", "search", "--name", pattern}));
  std::vector<std::string> windows;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) windows.push_back(line);
  }
  return windows;
}

std::optional<int> Desktop::window_pid(const std::string& window) const {
  const std::string out = run({"xdotool", "getwindowpid", window});
  try {
    // stoi takes the leading number and ignores the trailing newline; output without a leading
    // number throws and becomes nullopt.
    return std::stoi(out);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<Geometry> Desktop::geometry(const std::string& window) const {
  const std::string out = run({"xdotool", "getwindowgeometry", "--shell", window});
  std::smatch match;
  Geometry geometry;
  const auto field = [&](const char* name, int& value) {
    // --shell prints lines such as X=10 or Y=-5; the capture for Y=-5 gives y = -5.
    const std::regex pattern(std::string(name) + "=(-?[0-9]+)");
    if (!std::regex_search(out, match, pattern)) return false;
    value = std::stoi(match[1]);
    return true;
  };
  // The chain stops at the first field that is missing, and any missing field gives nullopt.
  if (field("X", geometry.x) && field("Y", geometry.y) && field("WIDTH", geometry.width) &&
      field("HEIGHT", geometry.height)) {
    return geometry;
  }
  return std::nullopt;
}

std::string Desktop::property(const std::string& window, const std::string& name) const {
  return run({"xprop", "-id", window, name});
}

void Desktop::click(const std::string& window, int x, int y) const {
  // Moves relative to the window, then clicks button 1, in a single xdotool call.
  run({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y), "click",
       "1"});
}

void Desktop::press(const std::string& window, int x, int y) const {
  // The button stays down after this call; release() must follow to end the drag.
  run({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y),
       "mousedown", "1"});
}

void Desktop::move_pointer(int x, int y) const {
  // Screen coordinates, not relative to any window.
  run({"xdotool", "mousemove", std::to_string(x), std::to_string(y)});
}

void Desktop::release() const { run({"xdotool", "mouseup", "1"}); }

// The -- ends option parsing, so text starting with a dash is typed instead of read as an option.
void Desktop::type(const std::string& text) const { run({"xdotool", "type", "--", text}); }

void Desktop::screenshot(const std::string& path) const {
  run({"import", "-window", "root", path});
}

namespace {

// Xlib's own handler ends the process on any error; a close request records it instead.
thread_local int close_request_error = Success;

// Returning 0 lets Xlib carry on; the code of the last error seen is the one kept.
int record_close_request_error(Display*, XErrorEvent* error) {
  close_request_error = error->error_code;
  return 0;
}

}  // namespace

void Desktop::request_close(const std::string& window) const {
  // No window manager runs under Xvfb, so the client message is sent as one would.
  Display* x = XOpenDisplay(display_.c_str());
  if (x == nullptr) throw std::runtime_error("cannot open display " + display_);
  XEvent event;
  std::memset(&event, 0, sizeof event);
  event.xclient.type = ClientMessage;
  // The decimal id string becomes the X window id; a string that is not a number throws from
  // stoul.
  event.xclient.window = static_cast<::Window>(std::stoul(window));
  event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // Reset before sending, so an error left from an earlier call does not count.
  close_request_error = Success;
  XErrorHandler previous = XSetErrorHandler(record_close_request_error);
  XSendEvent(x, event.xclient.window, False, NoEventMask, &event);
  // XSync waits until the server has handled the send, so any error for it reaches the handler
  // before the previous one is restored.
  XSync(x, False);
  XSetErrorHandler(previous);
  XCloseDisplay(x);
  // A test may ask again while the window is going: a window that has gone needs no request.
  if (close_request_error != Success && close_request_error != BadWindow) {
    throw std::runtime_error("cannot ask window " + window + " to close");
  }
}

}  // namespace sorn::harness
