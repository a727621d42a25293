/*
 * Starts and supervises test child processes and inspects the process tree through /proc. The
 * Process constructor resolves the program on PATH and builds the argv and environment arrays. It
 * then forks, and the child puts itself in a new process group, arms a parent-death signal and
 * redirects its standard streams before execve. reap records the exit status once in status_,
 * which running, wait_for_exit and kill_all all consult. kill_all reaches helpers outside the
 * group through descendants_of, which maps every /proc entry to its parent and walks the map from
 * the root.
 */
#include "process.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "wait.hpp"

extern char** environ;

namespace sorn::harness {
namespace {

// A name containing a slash is used as given. Otherwise the PATH entries are tried in order and
// the first executable match wins: "Xvfb" with PATH "/usr/local/bin:/usr/bin" gives
// "/usr/bin/Xvfb" when only that one exists. An unset PATH falls back to "/usr/bin:/bin".
std::string find_program(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::string candidate = dir + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  throw std::runtime_error("program not found: " + name);
}

// Every current variable named in changes is skipped, then each change that has a value is
// appended, so a nullopt change removes the variable.
std::vector<std::string> environment_with(
    const std::map<std::string, std::optional<std::string>>& changes) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    if (!changes.contains(name)) result.push_back(text);
  }
  for (const auto& [name, value] : changes) {
    if (value) result.push_back(name + "=" + *value);
  }
  return result;
}

// The pointers point into the strings' own buffers and end with the null that execve expects, so
// the strings must outlive the result and stay unresized.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> result;
  for (std::string& text : strings) result.push_back(text.data());
  result.push_back(nullptr);
  return result;
}

}  // namespace

// The command name in stat sits in parentheses and may contain spaces or ')', so the fields are
// read after the last ')': state, then parent pid. A file that is gone yields -1.
pid_t parent_of(pid_t pid) {
  const std::string text = read_file("/proc/" + std::to_string(pid) + "/stat");
  const auto close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 1));
  std::string state;
  pid_t parent = -1;
  fields >> state >> parent;
  return parent;
}

// The result is depth-first, each child before its own descendants, and excludes root. Processes
// that end during the scan land under parent -1 and are not reached.
std::vector<pid_t> descendants_of(pid_t root) {
  std::map<pid_t, std::vector<pid_t>> children;
  if (DIR* proc = opendir("/proc")) {
    while (const dirent* entry = readdir(proc)) {
      char* end = nullptr;
      const long pid = std::strtol(entry->d_name, &end, 10);
      // Skips entries such as "self" whose names are not wholly a positive number.
      if (pid <= 0 || *end != '\0') continue;
      children[parent_of(static_cast<pid_t>(pid))].push_back(static_cast<pid_t>(pid));
    }
    closedir(proc);
  }
  std::vector<pid_t> result;
  std::function<void(pid_t)> walk = [&](pid_t parent) {
    for (pid_t child : children[parent]) {
      result.push_back(child);
      walk(child);
    }
  };
  walk(root);
  return result;
}

std::vector<pid_t> descendants_named(pid_t root, const std::string& name) {
  std::vector<pid_t> result;
  for (pid_t pid : descendants_of(root)) {
    // The kernel keeps only the first 15 bytes of a name; a process that has just ended reads
    // as empty and must not match.
    std::string command = read_file("/proc/" + std::to_string(pid) + "/comm");
    // comm ends in a newline. The truncated "WebKitWebProces" still matches the name
    // "WebKitWebProcess", because the name starts with it.
    command = command.substr(0, command.find('\n'));
    if (!command.empty() && name.starts_with(command)) result.push_back(pid);
  }
  return result;
}

std::string read_file(const std::filesystem::path& path) {
  // Plain reads rather than a stream: a file under /proc vanishes with its process, and a stream
  // reading it then throws. Whatever could be read is the answer.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // A missing file reads as empty, like an empty file.
  if (fd < 0) return {};
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    // An interrupted read is retried, while an error or end of file ends the loop with what was
    // read so far.
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    text.append(buffer, static_cast<std::size_t>(count));
  }
  close(fd);
  return text;
}

Process::Process(const Launch& launch) {
  if (launch.argv.empty()) throw std::runtime_error("nothing to start");
  // Everything the child needs is prepared before fork: after it only plain system calls.
  const std::string program = find_program(launch.argv.front());
  std::vector<std::string> args = launch.argv;
  std::vector<std::string> env = environment_with(launch.env);
  std::vector<char*> argv = pointers(args);
  std::vector<char*> envp = pointers(env);
  const std::string out = launch.stdout_path.empty() ? "/dev/null" : launch.stdout_path.string();
  const std::string err = launch.stderr_path.empty() ? "/dev/null" : launch.stderr_path.string();
  // Taken before fork so the child can tell whether its parent is still the one that started it.
  const pid_t parent = getpid();

  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  if (pid_ == 0) {
    // The child gets its own group so that kill(-pid) reaches it and everything left in the group.
    setpgid(0, 0);
    // Dies with the test even when the test is killed before it can clean up.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Were the parent already gone before prctl, the death signal could never arrive, so the child
    // quits.
    if (getppid() != parent) _exit(127);
    const int in_fd = open("/dev/null", O_RDONLY);
    const int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // 127 marks a failure to start, the same status a failed execve gives.
    if (in_fd < 0 || out_fd < 0 || err_fd < 0) _exit(127);
    if (launch.pass_fd >= 0 && dup2(launch.pass_fd, 3) < 0) _exit(127);
    dup2(in_fd, 0);
    dup2(out_fd, 1);
    dup2(err_fd, 2);
    const int first_closed = launch.pass_fd >= 0 ? 4 : 3;
    // Closes the original descriptors from the opens above and anything else inherited, keeping 3
    // when a descriptor was passed.
    for (int fd = first_closed; fd < 1024; ++fd) close(fd);
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  // Done in the parent as well, so the group exists when the constructor returns even if the child
  // has not run yet.
  setpgid(pid_, pid_);
}

// The source is left with pid -1, so its destructor kills nothing.
Process::Process(Process&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), status_(other.status_) {}

Process::~Process() { kill_all(); }

// True once the child is known to have ended. Otherwise a non-blocking wait that finds it still
// running returns false. A signal death records 128 + signal, e.g. SIGKILL gives 137.
bool Process::reap(bool block) {
  if (pid_ < 0 || status_) return true;
  int raw = 0;
  const pid_t done = waitpid(pid_, &raw, block ? 0 : WNOHANG);
  if (done != pid_) return false;
  status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return true;
}

bool Process::running() { return !reap(false); }

std::optional<int> Process::wait_for_exit(std::chrono::milliseconds limit) {
  if (wait_until([this] { return reap(false); }, limit, 20ms)) return status_;
  return std::nullopt;
}

void Process::kill_all() {
  if (pid_ < 0) return;
  // Helpers may have left the group (the webview's sandbox starts new sessions), so the tree
  // is walked as well as the group killed.
  const std::vector<pid_t> below = descendants_of(pid_);
  // A recorded status means the pid was already reaped and may name another process by now.
  if (!status_) kill(-pid_, SIGKILL);
  for (pid_t pid : below) kill(pid, SIGKILL);
  if (!status_) kill(pid_, SIGKILL);
  reap(true);
  for (pid_t pid : below) waitpid(pid, nullptr, WNOHANG);  // those that became ours
  // With pid -1, later calls and the destructor do nothing.
  pid_ = -1;
}

Finished run_to_end(Launch launch, std::chrono::milliseconds limit) {
  char pattern[] = "/tmp/sorn-harness-out-XXXXXX";
  // The unique file is closed at once; the child reopens it by path and truncates it.
  const int fd = mkstemp(pattern);
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  close(fd);
  launch.stdout_path = pattern;
  Process process(launch);
  const std::optional<int> status = process.wait_for_exit(limit);
  std::string out = read_file(pattern);
  // Read and removed before the timeout check, so a timeout leaves no file behind. The Process
  // destructor kills the child while the exception propagates.
  std::filesystem::remove(pattern);
  if (!status) {
    throw std::runtime_error(launch.argv.front() + " did not finish in time");
  }
  return {*status, std::move(out)};
}

}  // namespace sorn::harness
