/*
 * Shows that a drain runs only what was posted before it, in posting order and from whichever
 * thread, and that the main thread is the one bound last; workers are joined before their results
 * are read, so the shared locals need no lock.
 */
#include "engine/async/MainThreadDispatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(MainThreadDispatcher, DrainRunsWhatWasPostedBeforeItFromAnyThread) {
  MainThreadDispatcher dispatcher;
  std::vector<std::string> ran;
  // Starts true so that the check fails if the worker never writes it.
  bool workerSawMainThread = true;
  std::thread([&] {
    workerSawMainThread = dispatcher.IsMainThread();
    dispatcher.Post([&] { ran.push_back("from worker"); });
  }).join();
  dispatcher.Post([&] {
    ran.push_back("from main");
    dispatcher.Post([&] { ran.push_back("posted while draining"); });
  });

  EXPECT_FALSE(workerSawMainThread);
  EXPECT_TRUE(dispatcher.IsMainThread());
  EXPECT_EQ(dispatcher.Drain(), 2u);
  EXPECT_THAT(ran, ElementsAre("from worker", "from main"));
  // The nested post went into the emptied pending list, not the running batch.
  EXPECT_EQ(dispatcher.Drain(), 1u);
  EXPECT_EQ(ran.back(), "posted while draining");
}

TEST(MainThreadDispatcher, BindsToAnotherThread) {
  MainThreadDispatcher dispatcher;
  bool boundThreadIsMain = false;
  std::thread([&] {
    dispatcher.BindToCurrentThread();
    boundThreadIsMain = dispatcher.IsMainThread();
  }).join();
  EXPECT_TRUE(boundThreadIsMain);
  EXPECT_FALSE(dispatcher.IsMainThread());
}

}  // namespace
}  // namespace engine
