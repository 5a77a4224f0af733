#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

// Writes files on one background thread so that callers never wait for the disk. Only the newest content
// queued for a path is written: a write that has not started yet is replaced by a newer one of the same
// path (keeping its place in the queue). Failures are logged with the path. Thread-safe.
class AsyncFileWriter {
 public:
  using WriteFunction = std::function<void(const std::filesystem::path& path, const std::string& content)>;

  // Writes with files::WriteAtomic.
  AsyncFileWriter();
  explicit AsyncFileWriter(WriteFunction write);
  // Finishes every queued write, then stops the thread.
  ~AsyncFileWriter();
  AsyncFileWriter(const AsyncFileWriter&) = delete;
  AsyncFileWriter& operator=(const AsyncFileWriter&) = delete;

  void Write(std::filesystem::path path, std::string content);
  // Blocks until nothing is queued or being written (for quitting and tests; never from a write function).
  void Flush();

 private:
  void Run();
  void WriteOne(const std::filesystem::path& path, const std::string& content) const;

  WriteFunction write_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::filesystem::path> order_;
  std::map<std::filesystem::path, std::string> pending_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
