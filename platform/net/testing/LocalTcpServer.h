#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace platform::testing {

// A listening socket on 127.0.0.1 at a port the system picks (written to `port`); throws when none opens.
inline int OpenLoopbackListener(std::uint16_t& port) {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(listener, 8) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (listener >= 0) ::close(listener);
    throw std::runtime_error("cannot open a local test server on 127.0.0.1");
  }
  port = ntohs(address.sin_port);
  return listener;
}

// A TCP server on 127.0.0.1 at a free port, for tests: every connection gets the answer and is closed, or,
// while held, is kept open with nothing sent. Stopped and joined when destroyed. Header-only like the
// web server beside it.
class LocalTcpServer {
 public:
  explicit LocalTcpServer(std::string answer) : answer_(std::move(answer)) {
    listener_ = OpenLoopbackListener(port_);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LocalTcpServer() {
    stopping_ = true;
    thread_.join();
    for (int held : held_) ::close(held);
    ::close(listener_);
  }
  LocalTcpServer(const LocalTcpServer&) = delete;
  LocalTcpServer& operator=(const LocalTcpServer&) = delete;

  std::uint16_t Port() const { return port_; }
  void SetAnswer(std::string answer) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
  }
  // Connections accepted from now on get nothing until the server stops.
  void Hold() { holding_ = true; }
  int Connections() const { return connections_; }

 private:
  void Serve() {
    while (!stopping_) {
      pollfd entry{listener_, POLLIN, 0};
      if (::poll(&entry, 1, 20) <= 0) continue;
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      ++connections_;
      if (holding_) {
        held_.push_back(client);
        continue;
      }
      std::string answer;
      {
        std::lock_guard lock(mutex_);
        answer = answer_;
      }
      ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
      ::close(client);
    }
  }

  std::mutex mutex_;
  std::string answer_;
  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> holding_{false};
  std::atomic<int> connections_{0};
  std::vector<int> held_;  // the serving thread's alone until it is joined
  std::thread thread_;
};

}  // namespace platform::testing
