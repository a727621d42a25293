// Start-up thread on POSIX threads: std::thread cannot choose its stack size.

#include <pthread.h>

#include <exception>
#include <optional>

#include "lib/app_config.hpp"
#include "lib/asset_table.hpp"

namespace sorn {
namespace {

// 8 << 20 bytes is 8 MiB, the size named in the thread error message below.
constexpr std::size_t kStartupStack = std::size_t{8} << 20;

Result<AppConfig> build_app_config() {
  // Exceptions are caught here because none may leave run_job, a C-linkage thread entry; each
  // becomes an Error carrying its what() text.
  try {
    AppConfig config = app_config();
    const std::string start_key = "/" + config.start_page;
    // The start page must exist as an embedded asset keyed with a leading slash, so "index.html"
    // is looked up as "/index.html".
    if (!find_asset(start_key)) {
      return Error{"the embedded document has no " + start_key};
    }
    return config;
  } catch (const std::exception& error) {
    return Error{error.what()};
  }
}

struct Job {
  // This stays empty until the thread writes it, so an unset result after the join is reported as
  // a thread failure.
  std::optional<Result<AppConfig>> result;
};

extern "C" void* run_job(void* data) {
  static_cast<Job*>(data)->result = build_app_config();
  return nullptr;
}

class ThreadAttributes {
 public:
  ThreadAttributes() : ok_(pthread_attr_init(&attr_) == 0) {}
  ~ThreadAttributes() {
    if (ok_) pthread_attr_destroy(&attr_);
  }
  ThreadAttributes(const ThreadAttributes&) = delete;
  ThreadAttributes& operator=(const ThreadAttributes&) = delete;

  bool set_stack_size(std::size_t size) {
    return ok_ && pthread_attr_setstacksize(&attr_, size) == 0;
  }
  const pthread_attr_t* get() const { return &attr_; }

 private:
  pthread_attr_t attr_{};
  bool ok_;
};

}  // namespace

Result<AppConfig> build_app_config_on_startup_thread() {
  const Error thread_error{"unable to create thread with 8MiB stack"};
  ThreadAttributes attributes;
  if (!attributes.set_stack_size(kStartupStack)) return thread_error;
  Job job;
  pthread_t thread{};
  if (pthread_create(&thread, attributes.get(), run_job, &job) != 0) return thread_error;
  // The job lives on this stack, so it is read only after the join, which waits for the thread's
  // write to finish.
  pthread_join(thread, nullptr);
  if (!job.result) return thread_error;
  return std::move(*job.result);
}

}  // namespace sorn
