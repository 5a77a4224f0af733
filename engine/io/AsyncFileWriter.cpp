/*
 * Queues file contents by path and writes them one at a time on the thread the constructor starts.
 * order_ holds the paths in turn and pending_ their contents; both hold the same paths whenever
 * mutex_ is free. Write() fills them, Run() drains them through WriteOne(), and Flush() waits on
 * idle_ for that to finish.
 */
#include "engine/io/AsyncFileWriter.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {

AsyncFileWriter::AsyncFileWriter()
    : AsyncFileWriter([](const std::filesystem::path& path, const std::string& content) {
        files::WriteAtomic(path, content);
      }) {}

AsyncFileWriter::AsyncFileWriter(WriteFunction write) : write_(std::move(write)), thread_([this] { Run(); }) {}

AsyncFileWriter::~AsyncFileWriter() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex so that Run() cannot check its condition, miss the change and then sleep
    // through the notification.
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void AsyncFileWriter::Write(std::filesystem::path path, std::string content) {
  {
    std::lock_guard lock(mutex_);
    // The key is a copy, so path can still be moved into order_ below. A path being written has
    // already left pending_ and is queued afresh.
    auto [slot, added] = pending_.try_emplace(path);
    slot->second = std::move(content);
    if (added) order_.push_back(std::move(path));
  }
  wake_.notify_one();
}

void AsyncFileWriter::Flush() {
  std::unique_lock lock(mutex_);
  // order_ is already empty while the last file is being written, so busy_ has to be checked too.
  idle_.wait(lock, [this] { return order_.empty() && !busy_; });
}

void AsyncFileWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !order_.empty(); });
    if (order_.empty()) return;  // stopping, and everything is written
    std::filesystem::path path = std::move(order_.front());
    order_.pop_front();
    auto node = pending_.extract(path);
    busy_ = true;
    // Unlocked during the write, so Write() can queue more meanwhile.
    lock.unlock();
    WriteOne(path, node.mapped());
    lock.lock();
    busy_ = false;
    if (order_.empty()) idle_.notify_all();
  }
}

void AsyncFileWriter::WriteOne(const std::filesystem::path& path, const std::string& content) const {
  // An exception leaving the thread's function would end the process.
  try {
    write_(path, content);
  } catch (const std::exception& error) {
    Log::Error("[AsyncFileWriter] Writing '" + path.string() + "' failed: " + error.what());
  } catch (...) {
    Log::Error("[AsyncFileWriter] Writing '" + path.string() + "' failed");
  }
}

}  // namespace engine
