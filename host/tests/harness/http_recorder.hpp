#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sorn::harness {

// A web server on the loopback address that answers every request with a small page and keeps
// each request line: a blocked navigation or fetch is one that never arrives here.
class HttpRecorder {
 public:
  HttpRecorder();  // throws when it cannot listen
  HttpRecorder(const HttpRecorder&) = delete;
  HttpRecorder& operator=(const HttpRecorder&) = delete;
  ~HttpRecorder();

  std::string origin() const;  // "http://127.0.0.1:<port>"
  std::vector<std::string> requests() const;

 private:
  void serve();

  int listen_fd_ = -1;
  int stop_[2] = {-1, -1};
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace sorn::harness
