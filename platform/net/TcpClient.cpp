/*
 * Turns a host and port into the full text the peer sends, by way of name lookup, a non-blocking
 * connect and a receive loop that ends when the peer closes. Both waits go through WaitReady,
 * which measures against a fixed deadline. Failures are thrown as TcpError, and the small owners
 * of the socket and the address list release them on those paths too. The async form adds only
 * thread hops around the blocking one.
 */
#include "platform/net/TcpClient.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>

#include "engine/async/AsyncRuntime.h"
#include "engine/async/Awaiters.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Owns one descriptor. Copying is deleted because two owners would close the same number twice; a
// negative handle is held without being closed, so a failed open can still be wrapped and then
// checked.
class Socket {
 public:
  explicit Socket(int handle) : handle_(handle) {}
  ~Socket() {
    if (handle_ >= 0) ::close(handle_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int Handle() const { return handle_; }

 private:
  int handle_;
};

struct AddressList {
  addrinfo* first = nullptr;
  ~AddressList() {
    if (first != nullptr) ::freeaddrinfo(first);
  }
};

std::string Describe(const std::string& host, std::uint16_t port) { return host + ":" + std::to_string(port); }

// Waits until the socket is ready for `events` or the deadline passes; false on time-out.
bool WaitReady(int handle, short events, Clock::time_point deadline) {
  for (;;) {
    // Recomputed each round, so a poll interrupted by a signal does not extend the wait. The cast
    // drops fractions: with 0.9 ms left the count is 0 and the wait ends as a time-out.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd entry{handle, events, 0};
    const int ready = ::poll(&entry, 1, static_cast<int>(left));
    // An error or hang-up also counts as ready, so callers learn the outcome from their next
    // socket call.
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) throw TcpError(std::string("poll failed: ") + std::strerror(errno));
  }
}

void Connect(const Socket& socket, const addrinfo& address, Clock::time_point deadline, const std::string& target) {
  if (::connect(socket.Handle(), address.ai_addr, address.ai_addrlen) == 0) return;
  if (errno != EINPROGRESS) throw TcpError("cannot connect to " + target + ": " + std::strerror(errno));
  if (!WaitReady(socket.Handle(), POLLOUT, deadline)) throw TcpError("connecting to " + target + " timed out");
  // Writable only means that the attempt has ended. SO_ERROR tells how: 0 for connected, otherwise
  // the errno value of the failure.
  int error = 0;
  socklen_t length = sizeof(error);
  if (::getsockopt(socket.Handle(), SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
    throw TcpError("cannot connect to " + target + ": " + std::strerror(error));
  }
}

std::string ReadToEnd(const Socket& socket, Clock::time_point deadline, const std::string& target) {
  std::string answer;
  char buffer[4096];
  for (;;) {
    if (!WaitReady(socket.Handle(), POLLIN, deadline)) throw TcpError("reading from " + target + " timed out");
    const ssize_t count = ::recv(socket.Handle(), buffer, sizeof(buffer), 0);
    if (count == 0) return answer;
    if (count < 0) {
      // Readiness can be gone by the time recv runs. These codes mean no data yet, so the loop
      // waits again under the same deadline.
      if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
      throw TcpError("reading from " + target + " failed: " + std::strerror(errno));
    }
    answer.append(buffer, static_cast<std::size_t>(count));
  }
}

}  // namespace

std::string TcpClient::ReadAll(const std::string& host, std::uint16_t port, double timeoutSeconds) const {
  if (const engine::AsyncRuntime* runtime = engine::AsyncRuntime::Current(); runtime && runtime->IsMainThread()) {
    throw std::logic_error("TcpClient::ReadAll blocks: call ReadAllAsync on the main thread");
  }
  const std::string target = Describe(host, port);
  const auto timeout = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  AddressList addresses;
  if (const int code = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &addresses.first); code != 0) {
    throw TcpError("cannot resolve " + target + ": " + ::gai_strerror(code));
  }
  const addrinfo& address = *addresses.first;
  const Socket socket(::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol));
  if (socket.Handle() < 0) throw TcpError(std::string("cannot open a socket: ") + std::strerror(errno));
  Connect(socket, address, Clock::now() + timeout, target);
  // The deadline is taken afresh here: with a timeout of 5, a connection made after 4 seconds
  // still leaves 5 for reading.
  return ReadToEnd(socket, Clock::now() + timeout, target);
}

engine::Task<std::string> TcpClient::ReadAllAsync(std::string host, std::uint16_t port, double timeoutSeconds) const {
  // Must be asked before the hop, since afterwards the code runs on a pool thread.
  const bool startedOnMain = engine::AsyncRuntime::RequireCurrent().IsMainThread();
  co_await engine::ToThreadPool();
  std::optional<std::string> answer;
  std::exception_ptr failure;
  // A coroutine cannot co_await inside a catch handler, so the failure is kept and rethrown after
  // the hop back.
  try {
    answer = ReadAll(host, port, timeoutSeconds);
  } catch (...) {
    failure = std::current_exception();
  }
  if (startedOnMain) co_await engine::ToMainThread();
  if (failure) std::rethrow_exception(failure);
  co_return std::move(*answer);
}

}  // namespace platform
