/*
 * Starts Xvfb and learns its display name from the number Xvfb writes, ending in a newline, to a
 * pipe passed to it as descriptor 3.
 */
#include "xvfb.hpp"

#include <poll.h>
#include <unistd.h>

#include <stdexcept>

#include "wait.hpp"

namespace sorn::harness {

XvfbDisplay::XvfbDisplay(const std::filesystem::path& log_path) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("pipe failed");
  Launch launch;
  launch.argv = {"Xvfb",         "-displayfd", "3",   "-screen", "0",
                 "1280x1024x24", "-nolisten",  "tcp", "-noreset"};
  launch.stderr_path = log_path;
  launch.pass_fd = ends[1];
  server_ = std::make_unique<Process>(launch);
  // Closing the parent's write end lets the read see end of file if Xvfb exits, instead of waiting
  // out the deadline.
  close(ends[1]);
  std::string number;
  // One 10-second budget is shared by every poll.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (number.empty() || number.back() != '\n') {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready{.fd = ends[0], .events = POLLIN, .revents = 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
    char chunk[16];
    const ssize_t got = read(ends[0], chunk, sizeof chunk);
    if (got <= 0) break;
    number.append(chunk, static_cast<std::size_t>(got));
  }
  close(ends[0]);
  if (number.empty() || number.back() != '\n') {
    // Throwing here destroys server_, which kills Xvfb.
    throw std::runtime_error("Xvfb did not report a display: " + read_file(log_path));
  }
  number.pop_back();
  // "93\n" becomes ":93".
  name_ = ":" + number;
}

}  // namespace sorn::harness
