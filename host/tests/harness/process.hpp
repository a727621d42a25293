#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sorn::harness {

// How to start a child process. The environment is this process's, changed by `env`
// (nullopt removes a variable). Output goes to files so that nothing can block on a full pipe.
struct Launch {
  std::vector<std::string> argv;
  std::map<std::string, std::optional<std::string>> env;
  std::filesystem::path stdout_path;  // empty: /dev/null
  std::filesystem::path stderr_path;  // empty: /dev/null
  int pass_fd = -1;                   // handed to the child as descriptor 3
};

// A started child in a process group of its own. Whatever it started dies with it: destroying
// the object kills the child, its group and every descendant still alive, and reaps them.
class Process {
 public:
  explicit Process(const Launch& launch);  // throws std::runtime_error when it cannot start
  Process(Process&& other) noexcept;
  Process& operator=(Process&&) = delete;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t pid() const { return pid_; }
  bool running();
  // The exit status once it has ended within `limit` (128 + signal number when killed).
  std::optional<int> wait_for_exit(std::chrono::milliseconds limit);
  void kill_all();

 private:
  bool reap(bool block);

  pid_t pid_ = -1;
  std::optional<int> status_;
};

// Runs to the end within `limit` and returns the exit status and standard output; throws when
// the command does not end in time.
struct Finished {
  int status = -1;
  std::string out;
};
Finished run_to_end(Launch launch, std::chrono::milliseconds limit);

// Every live process below `root` in the process tree.
// The parent of a running process, or -1 once it has ended.
pid_t parent_of(pid_t pid);
std::vector<pid_t> descendants_of(pid_t root);
// Those whose command name (as the kernel keeps it, at most 15 characters) starts with `name`.
std::vector<pid_t> descendants_named(pid_t root, const std::string& name);

std::string read_file(const std::filesystem::path& path);

}  // namespace sorn::harness
