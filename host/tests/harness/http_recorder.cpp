/*
 * Runs a loopback HTTP server on a free port, on its own thread, that records the request line of
 * each connection and answers every one with the same small HTML page. serve blocks in poll on the
 * listening socket and the read end of a pipe; the destructor writes a byte into the pipe to end
 * the loop and joins the thread before closing the descriptors. requests copies the list under the
 * mutex that serve also takes.
 */
#include "http_recorder.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string_view>

namespace sorn::harness {

HttpRecorder::HttpRecorder() {
  listen_fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose; getsockname below reads back the port it chose.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (listen_fd_ < 0 || bind(listen_fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      listen(listen_fd_, 16) != 0 ||
      getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      pipe2(stop_, O_CLOEXEC) != 0) {
    if (listen_fd_ >= 0) close(listen_fd_);
    throw std::runtime_error("cannot listen on the loopback address");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { serve(); });
}

HttpRecorder::~HttpRecorder() {
  const char stop = 1;
  (void)!write(stop_[1], &stop, 1);
  thread_.join();
  close(listen_fd_);
  close(stop_[0]);
  close(stop_[1]);
}

std::string HttpRecorder::origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> HttpRecorder::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void HttpRecorder::serve() {
  constexpr std::string_view kPage =
      "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n"
      "<!DOCTYPE html><title>Elsewhere</title>away";
  for (;;) {
    pollfd ready[2] = {{listen_fd_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
    // A failed poll, such as one interrupted by a signal, is simply retried.
    if (poll(ready, 2, -1) < 0) continue;
    // The stop byte wins over a connection waiting at the same time.
    if (ready[1].revents != 0) return;
    const int client = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    std::string request;
    char chunk[1024];
    pollfd readable{client, POLLIN, 0};
    // Reads until the blank line that ends the headers, giving up after 2 s of silence; a body is
    // never read.
    while (request.find("\r\n\r\n") == std::string::npos && poll(&readable, 1, 2000) > 0) {
      const ssize_t got = read(client, chunk, sizeof chunk);
      if (got <= 0) break;
      request.append(chunk, static_cast<std::size_t>(got));
    }
    {
      const std::lock_guard lock(mutex_);
      // Only the first line is kept, such as "GET /page HTTP/1.1"; a connection that sent nothing
      // records an empty string.
      requests_.push_back(request.substr(0, request.find("\r\n")));
    }
    (void)!write(client, kPage.data(), kPage.size());
    close(client);
  }
}

}  // namespace sorn::harness
