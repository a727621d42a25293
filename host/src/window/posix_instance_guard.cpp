/*
 * Keeps one showing process per data folder without a session bus: acquire tries a non-blocking
 * exclusive flock on instance.lock, and the winner becomes Primary and keeps the descriptor. A
 * loser connects to instance.sock and counts as handed over once the holder writes the answer
 * line. The Primary must call listen to create that socket; each connection from the same uid runs
 * on_request and gets the answer. The destructor tears the listener down, then closes the lock
 * descriptor, which releases the lock.
 */
#include <fcntl.h>
#include <gio/gio.h>
#include <gio/gunixsocketaddress.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "lib/gerror.hpp"
#include "lib/glib_owned.hpp"
#include "window/instance_guard.hpp"

namespace sorn::platform {
namespace {

// The whole reply of the protocol: the client reads exactly this many bytes and compares them, so
// both sides depend on this one constant.
constexpr std::string_view kAnswer = "ok\n";

// Asks the lock holder for a window; true once it has answered that it opened one.
bool ask_for_window(const std::string& socket_path) {
  Owned<GSocketClient> client(g_socket_client_new());
  // A two-second limit on connecting and reading, so a holder that accepts but never answers
  // cannot stall one round of acquire for longer.
  g_socket_client_set_timeout(client.get(), 2);
  Owned<GSocketAddress> address(g_unix_socket_address_new(socket_path.c_str()));
  Owned<GSocketConnection> connection(
      g_socket_client_connect(client.get(), G_SOCKET_CONNECTABLE(address.get()), nullptr, nullptr));
  // No socket yet, or a stale file with no listener behind it: the caller retries until its
  // deadline.
  if (!connection) return false;
  char answer[8] = {};
  gsize got = 0;
  GInputStream* in = g_io_stream_get_input_stream(G_IO_STREAM(connection.get()));
  // An early close still returns true here with fewer bytes in `got`, and then fails the
  // comparison below.
  if (!g_input_stream_read_all(in, answer, kAnswer.size(), &got, nullptr, nullptr)) return false;
  return std::string_view(answer, got) == kAnswer;
}

}  // namespace

// Its address is the signal's user data, so it lives on the heap and stays put while the guard
// owns it.
struct InstanceGuard::Listener {
  Owned<GSocketService> service;
  std::function<void()> on_request;

  static gboolean on_incoming(GSocketService*, GSocketConnection* connection, GObject*,
                              gpointer data) {
    auto* self = static_cast<Listener*>(data);
    // Only the same user's starts may open windows of this user's workspace.
    GSocket* socket = g_socket_connection_get_socket(connection);
    Owned<GCredentials> peer(g_socket_get_credentials(socket, nullptr));
    // Connections whose credentials cannot be read, or that come from another uid, are dropped
    // without an answer.
    if (!peer || g_credentials_get_unix_user(peer.get(), nullptr) != getuid()) return TRUE;
    // The request runs before the answer is written, so the asking process reports a handover only
    // after it has gone through.
    self->on_request();
    GOutputStream* out = g_io_stream_get_output_stream(G_IO_STREAM(connection));
    g_output_stream_write_all(out, kAnswer.data(), kAnswer.size(), nullptr, nullptr, nullptr);
    g_io_stream_close(G_IO_STREAM(connection), nullptr, nullptr);
    return TRUE;
  }
};

InstanceGuard::InstanceGuard(int lock_fd, std::string socket_path)
    : lock_fd_(lock_fd), socket_path_(std::move(socket_path)) {}

InstanceGuard::~InstanceGuard() {
  if (listener_) {
    // Stops accepting and closes the listening socket, then detaches on_incoming, whose data
    // pointer is the Listener about to be freed.
    g_socket_service_stop(listener_->service.get());
    g_socket_listener_close(G_SOCKET_LISTENER(listener_->service.get()));
    g_signal_handlers_disconnect_by_data(listener_->service.get(), listener_.get());
    // The socket file is removed while the lock is still held, so no new Primary can have bound
    // its own socket at this path yet.
    unlink(socket_path_.c_str());
  }
  close(lock_fd_);
}

Result<InstanceGuard::Outcome> InstanceGuard::acquire(const std::string& folder,
                                                      std::chrono::milliseconds patience) {
  // 0700 keeps the folder private to the user.
  if (g_mkdir_with_parents(folder.c_str(), 0700) != 0) {
    return Error{"cannot create " + folder + ": " + std::strerror(errno)};
  }
  const std::string lock_path = folder + "/instance.lock";
  const std::string socket_path = folder + "/instance.sock";
  // Every start opens, or creates, the same file; the lock, not the file's existence, decides the
  // role.
  const int fd = open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return Error{"cannot open " + lock_path + ": " + std::strerror(errno)};

  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    // The descriptor moves into the guard and stays open for as long as it lives, holding the
    // lock.
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      return Outcome{Role::Primary,
                     std::unique_ptr<InstanceGuard>(new InstanceGuard(fd, socket_path))};
    }
    // EWOULDBLOCK means another process holds the lock and EINTR is retried; any other error ends
    // the attempt.
    if (errno != EWOULDBLOCK && errno != EINTR) {
      const int error = errno;
      close(fd);
      return Error{"cannot lock " + lock_path + ": " + std::strerror(error)};
    }
    // The holder may still be starting (no socket yet) or already ending (socket closed, lock
    // not yet released): both settle within moments.
    if (ask_for_window(socket_path)) {
      // This process holds no lock, so the descriptor is not needed.
      close(fd);
      return Outcome{Role::HandedOver, nullptr};
    }
    // With a patience of zero there is exactly one lock attempt and one ask before this error.
    if (std::chrono::steady_clock::now() >= deadline) {
      close(fd);
      return Error{"the running instance does not answer"};
    }
    // With a patience of 1 s this allows about 20 rounds, fewer when an ask waits on its timeout.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

Result<void> InstanceGuard::listen(std::function<void()> on_request) {
  // Holding the lock means no other process listens here; a socket file left over from a
  // process that died is stale.
  unlink(socket_path_.c_str());
  auto listener = std::make_unique<Listener>();
  listener->service.reset(g_socket_service_new());
  listener->on_request = std::move(on_request);
  Owned<GSocketAddress> address(g_unix_socket_address_new(socket_path_.c_str()));
  GErrorSlot error;
  if (!g_socket_listener_add_address(G_SOCKET_LISTENER(listener->service.get()), address.get(),
                                     G_SOCKET_TYPE_STREAM, G_SOCKET_PROTOCOL_DEFAULT, nullptr,
                                     nullptr, error.out())) {
    // The partly built Listener is dropped and listener_ stays empty, so the destructor leaves the
    // socket path alone.
    return error.take("cannot listen on " + socket_path_);
  }
  chmod(socket_path_.c_str(), 0600);
  // The raw Listener pointer stays valid after the move below, since only the unique_ptr moves,
  // not the object.
  g_signal_connect(listener->service.get(), "incoming", G_CALLBACK(Listener::on_incoming),
                   listener.get());
  g_socket_service_start(listener->service.get());
  // Stored last, so the destructor's teardown runs only for a listener that was started.
  listener_ = std::move(listener);
  return {};
}

}  // namespace sorn::platform
