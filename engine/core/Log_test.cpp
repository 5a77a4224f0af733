/*
 * Checks the listener path of the log: tags and worker threads in one test, changing the listener
 * list from inside a listener in the other.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(Log, ListenersSeeTaggedLinesFromAnyThread) {
  std::mutex mutex;
  std::vector<std::string> lines;
  ScopedLogListener listener([&](const LogEntry& entry) {
    std::lock_guard lock(mutex);
    lines.push_back(entry.message);
  });
  Logger logger("GiftBox");
  logger.Warning("opened");
  std::thread([&] { logger.Info("from a worker"); }).join();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "[GiftBox] opened");
  EXPECT_EQ(lines[1], "[GiftBox] from a worker");
}

TEST(Log, ListenerMayLogAndRemoveItself) {
  int calls = 0;
  Log::ListenerId id = 0;
  id = Log::AddListener([&](const LogEntry& entry) {
    ++calls;
    if (entry.message == "first") {
      // "second" is written with the new list, which lacks this listener, so calls stays at 1.
      Log::RemoveListener(id);
      Log::Info("second");
    }
  });
  Log::Info("first");
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
