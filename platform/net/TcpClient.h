#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/async/Task.h"

namespace platform {

// A TCP connection that could not be made or read to its end in time.
class TcpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads what a TCP server sends until it closes the connection. ReadAll blocks, so it is for worker threads
// (it refuses to run on the main thread); ReadAllAsync runs it on the worker pool. No state: one object may
// serve any number of threads at once.
class TcpClient {
 public:
  virtual ~TcpClient() = default;

  // The connection must be made within `timeoutSeconds`, and the answer read to its end within
  // `timeoutSeconds` more. Throws TcpError.
  virtual std::string ReadAll(const std::string& host, std::uint16_t port, double timeoutSeconds) const;

  // Started on the main thread, it resumes there; failures travel to the awaiter. The client must outlive
  // the task.
  engine::Task<std::string> ReadAllAsync(std::string host, std::uint16_t port, double timeoutSeconds) const;
};

}  // namespace platform
