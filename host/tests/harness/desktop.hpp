#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace sorn::harness {

struct Geometry {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The X desktop as a user sees it, driven with the usual command-line tools.
class Desktop {
 public:
  explicit Desktop(std::string display) : display_(std::move(display)) {}

  const std::string& display() const { return display_; }

  // Windows whose title matches `pattern` (xdotool search --name).
  std::vector<std::string> find_windows(const std::string& pattern) const;
  std::optional<int> window_pid(const std::string& window) const;
  std::optional<Geometry> geometry(const std::string& window) const;
  // The raw value of an X property as xprop prints it.
  std::string property(const std::string& window, const std::string& name) const;

  // A left click at a point given relative to the window.
  void click(const std::string& window, int x, int y) const;
  // The left button held down at a point of the window, the pointer moved to a point of the
  // screen, the button let go: the pieces of a drag.
  void press(const std::string& window, int x, int y) const;
  void move_pointer(int x, int y) const;
  void release() const;
  void type(const std::string& text) const;
  void screenshot(const std::string& path) const;

  // What the taskbar or Alt+F4 does: ask the window to close (WM_DELETE_WINDOW).
  void request_close(const std::string& window) const;

 private:
  std::string run(std::vector<std::string> argv) const;
  std::string display_;
};

}  // namespace sorn::harness
