/*
 * Checks the writer's threading, collapsing, error logging and shutdown with write functions that
 * record calls instead of touching the disk. The records are filled on the writer's thread, so
 * each test reads them only after Flush() or the writer's destruction.
 */
#include "engine/io/AsyncFileWriter.h"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Record {
  std::string path;
  std::string content;
  std::thread::id thread;
  };

// Records each write; the first one waits for Release(), so the test can queue more behind it.
class GatedWrites {
 public:
  AsyncFileWriter::WriteFunction Function() {
    return [this](const std::filesystem::path& path, const std::string& content) {
      // Empty only during the first write, as each write is recorded at its end; later writes pass
      // straight through. That also matters because a promise can be set, and its future taken,
      // only once.
      if (written_.empty()) {
        started_.set_value();
        release_.get_future().wait();
      }
      written_.push_back({path.string(), content, std::this_thread::get_id()});
    };
  }
  void WaitUntilStarted() { started_.get_future().wait(); }
  void Release() { release_.set_value(); }
  // Read only after the writer's Flush().
  const std::vector<Record>& Records() const { return written_; }

 private:
  std::promise<void> started_;
  std::promise<void> release_;
  std::vector<Record> written_;
};

TEST(AsyncFileWriter, WritesOnItsOwnThreadAndOnlyTheNewestPendingContentOfAPath) {
  // Declared before the writer, whose thread uses it, and so destroyed after it.
  GatedWrites writes;
  AsyncFileWriter writer(writes.Function());
  writer.Write("a", "1");
  // Without this wait the thread might not have taken "a" = 1 yet, and "2" would replace it,
  // leaving two records instead of three.
  writes.WaitUntilStarted();
  // The writer is stuck on "a" = 1; these calls return at once and collapse per path.
  writer.Write("a", "2");
  writer.Write("b", "x");
  writer.Write("a", "3");
  writes.Release();
  writer.Flush();

  ASSERT_EQ(writes.Records().size(), 3u);
  EXPECT_EQ(writes.Records()[0].content, "1");
  // "3" replaced "2" in the place "a" already had, ahead of "b", so the order is a1, a3, bx.
  EXPECT_EQ(writes.Records()[1].path + writes.Records()[1].content, "a3");
  EXPECT_EQ(writes.Records()[2].path + writes.Records()[2].content, "bx");
  EXPECT_NE(writes.Records()[0].thread, std::this_thread::get_id());
}

TEST(AsyncFileWriter, LogsAFailedWriteWithItsPathAndGoesOn) {
  std::vector<std::string> errors;
  ScopedLogListener listener([&](const LogEntry& entry) {
    if (entry.level == LogLevel::Error) errors.push_back(entry.message);
  });
  std::vector<std::string> written;
  AsyncFileWriter writer([&](const std::filesystem::path& path, const std::string&) {
    // Thrown on the writer's thread; the "good" write behind it shows that the thread survives.
    if (path == "bad") throw std::runtime_error("disk full");
    written.push_back(path.string());
  });
  writer.Write("bad", "");
  writer.Write("good", "");
  writer.Flush();
  EXPECT_EQ(written, std::vector<std::string>{"good"});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("'bad'"), std::string::npos);
  EXPECT_NE(errors[0].find("disk full"), std::string::npos);
}

TEST(AsyncFileWriter, DestructionFinishesQueuedWrites) {
  std::vector<std::string> written;
  {
    AsyncFileWriter writer([&](const std::filesystem::path& path, const std::string&) {
      written.push_back(path.string());
    });
    writer.Write("a", "");
    writer.Write("b", "");
  }
  // Both paths arrive, in the order they were queued.
  EXPECT_EQ(written, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace engine
