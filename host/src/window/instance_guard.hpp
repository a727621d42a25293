#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "lib/result.hpp"

namespace sorn::platform {

// One showing process per user and application when no session bus can arrange it: an exclusive
// lock on a file in the application's data folder marks the process that shows the windows, and
// a local socket beside it lets later starts ask that process for a window.
class InstanceGuard {
 public:
  enum class Role { Primary, HandedOver };

  struct Outcome {
    Role role = Role::Primary;
    std::unique_ptr<InstanceGuard> guard;  // set for Role::Primary only
  };

  // Takes the lock, or asks its holder for a window. Keeps trying for `patience` while the holder
  // is still starting or just ending.
  static Result<Outcome> acquire(const std::string& folder, std::chrono::milliseconds patience);

  InstanceGuard(const InstanceGuard&) = delete;
  InstanceGuard& operator=(const InstanceGuard&) = delete;
  ~InstanceGuard();  // stops listening, removes the socket, releases the lock

  // Calls `on_request` on the main loop whenever a later start asks for a window.
  Result<void> listen(std::function<void()> on_request);

 private:
  struct Listener;
  InstanceGuard(int lock_fd, std::string socket_path);

  int lock_fd_;
  std::string socket_path_;
  std::unique_ptr<Listener> listener_;
};

}  // namespace sorn::platform
