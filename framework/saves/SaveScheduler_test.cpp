#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "engine/loop/testing/TestEngine.h"
#include "framework/saves/SaveScheduler.h"

namespace Corvath::Saves {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class CountingWorker final : public ISaveWorker {
 public:
  // Keeps the notice without calling it, so a test can look at the time between the write and the
  // commit. An empty one is not kept, which lets the size of notices show which saves had someone
  // waiting.
  void Write(const SaveData&, SaveCommitNotice notice) override {
    ++writes;
    if (notice) notices.push_back(std::move(notice));
  }
  void KeepRecord(std::string, SaveModel) override {}
  int writes = 0;
  std::vector<SaveCommitNotice> notices;
};

class EmptySaver final : public ISaver {
 public:
  bool LoadFromSave(const SaveData&) override { return true; }
  SaveData CreateSave() override { return SaveData::Local(SaveModel{}); }
};

class SaveSchedulerTest : public ::testing::Test {
 protected:
  engine::testing::TestEngine engine_;
  std::shared_ptr<SaveContext> context_ = std::make_shared<SaveContext>();
  std::shared_ptr<CountingWorker> worker_ = std::make_shared<CountingWorker>();
  // Declared last and so destroyed first: its destructor removes the frame hook from engine_,
  // which must still exist.
  SaveScheduler scheduler_{engine_.Get(), context_, worker_, std::make_shared<EmptySaver>()};
};

TEST_F(SaveSchedulerTest, TheRequestsOfOneFrameMakeOneSaveAfterItsUpdates) {
  context_->ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Initial);
  for (int i = 0; i < 10; ++i) scheduler_.ScheduleSave();
  engine_.Frame();
  EXPECT_EQ(worker_->writes, 1);
  // A frame without a new request writes nothing, so the request was used up by the save before
  // it.
  engine_.Frame();
  EXPECT_EQ(worker_->writes, 1);
  scheduler_.ScheduleSave();
  engine_.Frame();
  EXPECT_EQ(worker_->writes, 2);
}

TEST_F(SaveSchedulerTest, ABlockedRequestIsDroppedWithTheBlockersNamed) {
  // Initial was never lifted, so the warning names two blockers though only Debug is added here.
  context_->ApplyBehaviour(SaveBehaviour::SaveDisabled, SaveBlockingContext::Debug);
  engine::testing::LogCapture warnings(engine::LogLevel::Warning);
  scheduler_.ScheduleSave();
  engine_.Frame();
  EXPECT_THAT(warnings.Lines(), ElementsAre("Save was not performed - Initial,Debug"));
  context_->ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Initial);
  context_->ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Debug);
  // Saving is allowed again by now, yet the frames stay without a write because the blocked
  // attempt had already consumed the request.
  engine_.Frames(3);
  EXPECT_EQ(worker_->writes, 0);  // not retried on its own
}

TEST_F(SaveSchedulerTest, HeldRequestsWaitForTheLastHoldAndThenMakeOneSave) {
  context_->ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Initial);
  SaveHold first = scheduler_.HoldSaves();
  SaveHold second = scheduler_.HoldSaves();
  scheduler_.ScheduleSave();
  engine_.Frame();
  scheduler_.ScheduleSave();
  // One of two holds is gone, and the remaining one still keeps both requests back for the next
  // two frames.
  first.Release();
  engine_.Frames(2);
  EXPECT_EQ(worker_->writes, 0);

  second.Release();
  // Two requests were made under the holds, but they share one flag, so three free frames give a
  // single write.
  engine_.Frames(3);
  EXPECT_EQ(worker_->writes, 1);

  // A hold that goes with its owner lets the request through too.
  {
    // The frame inside the block runs under the hold and writes nothing; the hold ends with the
    // block, and the frame after it makes the second write.
    SaveHold scoped = scheduler_.HoldSaves();
    scheduler_.ScheduleSave();
    engine_.Frame();
  }
  engine_.Frame();
  EXPECT_EQ(worker_->writes, 2);
}

// The commit notices of a frame ride on its one save; a save that saving blocks is told false at once, and
// a later save is not told what the earlier request asked.
TEST_F(SaveSchedulerTest, CommitNoticesRideOnTheFramesSaveAndABlockedOneIsToldFalse) {
  context_->ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Initial);
  std::vector<std::string> told;
  scheduler_.ScheduleSaveThen([&told](bool committed) { told.push_back(committed ? "a+" : "a-"); });
  scheduler_.ScheduleSaveThen([&told](bool committed) { told.push_back(committed ? "b+" : "b-"); });
  engine_.Frame();
  ASSERT_EQ(worker_->writes, 1);
  // Two requests asked to be told, but the worker gets one combined notice, which calls them in
  // the order they were scheduled.
  ASSERT_EQ(worker_->notices.size(), 1u);
  EXPECT_TRUE(told.empty());  // told by the worker, once the file holds the save
  worker_->notices.front()(true);
  EXPECT_THAT(told, ElementsAre("a+", "b+"));

  scheduler_.ScheduleSave();
  engine_.Frame();
  // Still one: a save that nobody asked to hear about reaches the worker with an empty notice.
  EXPECT_EQ(worker_->notices.size(), 1u);

  context_->ApplyBehaviour(SaveBehaviour::SaveDisabled, SaveBlockingContext::Debug);
  scheduler_.ScheduleSaveThen([&told](bool committed) { told.push_back(committed ? "c+" : "c-"); });
  engine_.Frame();
  // No worker call is needed for "c-": the scheduler itself answers false within the frame that
  // found saving blocked.
  EXPECT_THAT(told, ElementsAre("a+", "b+", "c-"));
}

// Debug is disabled twice and enabled once, so it still blocks; a plain set of blockers would have
// let it go.
TEST(SaveContextTest, EachDisableNeedsItsOwnEnableAndEnablingANonBlockerOnlyLogs) {
  SaveContext context;
  EXPECT_TRUE(context.IsBlocked());
  context.ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Initial);
  EXPECT_FALSE(context.IsBlocked());
  context.ApplyBehaviour(SaveBehaviour::SaveDisabled, SaveBlockingContext::Debug);
  context.ApplyBehaviour(SaveBehaviour::SaveDisabled, SaveBlockingContext::Debug);
  context.ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Debug);
  EXPECT_TRUE(context.IsBlocked());

  engine::testing::LogCapture errors;
  context.ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Tutorial);
  EXPECT_THAT(errors.Lines(), ElementsAre("trying to remove Tutorial blocking context when it wasn't blocking!"));
  // The failed removal of Tutorial left the remaining blocker as it was.
  EXPECT_THAT(context.SaveBlockers(), ElementsAre(SaveBlockingContext::Debug));
}

}  // namespace
}  // namespace Corvath::Saves
