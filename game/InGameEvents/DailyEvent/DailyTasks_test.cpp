#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/InGameEvents/testing/DailyEventRig.h"

namespace Game {
namespace {

using testing::Task;
using testing::TaskType;
using ::testing::ElementsAre;

class DailyTasksTest : public ::testing::Test {
 protected:
  // The id and the completion method, as a number, go into each completion line. The tests below
  // expect 1 for a task that reached its target by counting and 0 for one finished through
  // Complete(true).
  DailyTasksTest() {
    rig_.Record<DailyEventTaskProgressChanged>([](const auto& s) { return "progress " + s.TaskId; });
    rig_.Record<DailyEventAnalyticsSignals::DailyTaskCompleted>([](const auto& s) {
      return "completed " + s.TaskId + " " + std::to_string(static_cast<int>(s.TaskCompletionMethod));
    });
  }

  std::shared_ptr<DailyEventTask> Make(const DailyEventTaskConfig& config, const std::string& kind,
                                       const std::string& description = "Do {0}") {
    // Progress already stored under the id is written back and a new id gets 0, so a test can
    // prepare a half done or complete record before calling Make.
    rig_.saves->SetTaskProgress(config.Id, rig_.saves->GetTaskSaveById(config.Id)
                                               ? rig_.saves->GetTaskSaveById(config.Id)->ProgressCount
                                               : 0);
    return CreateDailyEventTask(rig_.services, config, TaskType(kind, description));
  }

  // Needs a record for the id, which Make or SetTaskProgress has to have stored first.
  float Progress(const std::string& id) const { return rig_.saves->GetTaskSaveById(id)->ProgressCount; }

  testing::DailyEventRig rig_;
};

TEST_F(DailyTasksTest, LevelsCountByTargetModeAndRunningChallenge) {
  // The flags tell which of four wins should count: a plain Sort level, a plain Mordane level, a
  // challenge and a time attack. The target "4" expects the same as "AllModes", so a number is
  // accepted as well as a name.
  const struct {
    const char* target;
    bool sort, shapes, challenge, timeAttack;
  } cases[] = {
      {"Sort", true, false, false, false},         {"Mordane", false, true, false, false},
      {"Challenges", false, false, true, false},   {"TimeAttack", false, false, false, true},
      {"AllModes", true, true, true, true},        {"4", true, true, true, true},
  };
  for (const auto& c : cases) {
    // Make keeps stored progress, so without the reset the rows would add up and the later ones
    // could hit the target of 10, where a win no longer shows as a gain.
    rig_.saves->ResetSaves();
    const auto task = Make(Task("levels", "LevelCompletionTask", 1, 10, 10, std::string("10, ") + c.target),
                           "LevelCompletionTask");
    // Returns whether this one win raised the progress, whatever was counted before it in the row.
    const auto won = [&](GameMode mode, std::optional<ChallengeLevelInfo> challenge) {
      rig_.levels->mode = mode;
      rig_.challenges->active = challenge.has_value();
      rig_.challenges->challenge = challenge;
      const float before = Progress("levels");
      rig_.signals->Fire<LevelCompleting>();
      return Progress("levels") > before;
    };
    EXPECT_EQ(won(GameMode::Sort, std::nullopt), c.sort) << c.target;
    EXPECT_EQ(won(GameMode::Mordane, std::nullopt), c.shapes) << c.target;
    // Both challenges are played in Sort mode, yet the "Sort" row expects false for them: a
    // running challenge is not counted as an ordinary level of its mode.
    EXPECT_EQ(won(GameMode::Sort, ChallengeLevelInfo{.IsTimeAttack = false, .Mode = GameMode::Sort}), c.challenge)
        << c.target;
    EXPECT_EQ(won(GameMode::Sort, ChallengeLevelInfo{.IsTimeAttack = true, .Mode = GameMode::Sort}), c.timeAttack)
        << c.target;
  }
  // An unknown target is refused when the task is created, not at the first completed level.
  EXPECT_THROW(Make(Task("bad", "LevelCompletionTask", 1, 10, 10, "10, Everything"), "LevelCompletionTask"),
               std::invalid_argument);
}

TEST_F(DailyTasksTest, ChallengesTaskNeverCountsTheTimeAttack) {
  const auto task = Make(Task("ch", "CompleteChallengesTask", 1, 5), "CompleteChallengesTask");
  // Three levels are completed: in a time attack, in an ordinary challenge and with no challenge
  // active. Only the second counts, hence 1.
  rig_.challenges->Start({.IsTimeAttack = true});
  rig_.signals->Fire<LevelCompleting>();
  rig_.challenges->Start({.IsTimeAttack = false, .Mode = GameMode::Mordane});
  rig_.signals->Fire<LevelCompleting>();
  rig_.challenges->active = false;
  rig_.signals->Fire<LevelCompleting>();
  EXPECT_EQ(Progress("ch"), 1);
}

TEST_F(DailyTasksTest, CoinsCountWhatIsReceivedSinceTheLastBalance) {
  // The balance is set before the task exists because gains are measured from the last known
  // balance. From 100, receiving up to 150 adds 50, spending down to 120 adds nothing but moves
  // the base, and receiving up to 140 adds 20, which makes 70.
  rig_.wallet->balance = 100;
  const auto task = Make(Task("coins", "GainCoinsTask", 1, 500), "GainCoinsTask");
  const auto transaction = [&](double balance, Corvath::Wallet::TransactionType type) {
    rig_.wallet->balance = static_cast<int>(balance);
    Corvath::Wallet::TransactionCompleted signal;
    signal.Type = &rig_.money->TypeOf("Coin");
    // Value carries the balance after the transaction, not the amount that changed hands.
    signal.Value = balance;
    signal.Transaction.Type = type;
    rig_.signals->Fire(signal);
  };
  using Corvath::Wallet::TransactionType;
  transaction(150, TransactionType::Received);
  transaction(120, TransactionType::Spend);
  transaction(140, TransactionType::Received);
  EXPECT_EQ(Progress("coins"), 70);
  Corvath::Wallet::TransactionCompleted other;
  other.Value = 1000;
  rig_.signals->Fire(other);
  EXPECT_EQ(Progress("coins"), 70) << "another currency";
}

TEST_F(DailyTasksTest, ProgressIsClampedAndCompletesOnceWithItsSignals) {
  const auto task = Make(Task("points", "GainRankPointsTask", 1, 5), "GainRankPointsTask");
  rig_.signals->Fire(ScoreUpdated{4});
  // Drops the line of the first score. Of the next two, the first takes 4 + 3 = 7 down to the
  // target of 5 and completes the task, and the second must leave no line.
  rig_.lines.clear();
  rig_.signals->Fire(ScoreUpdated{3});
  rig_.signals->Fire(ScoreUpdated{3});
  EXPECT_EQ(Progress("points"), 5);
  EXPECT_TRUE(task->IsPassed());
  EXPECT_THAT(rig_.lines, ElementsAre("progress points", "completed points 1")) << "the task stopped listening";
}

TEST_F(DailyTasksTest, ACompleteRecordSubscribesNothingAndGetNowCompletes) {
  rig_.saves->SetTaskProgress("hints", 2);
  // The task is held in a variable so that it is still alive when the signal fires; otherwise the
  // silence would prove nothing.
  const auto done = Make(Task("hints", "UseHintsTask", 1, 2), "UseHintsTask");
  rig_.signals->Fire<AdditionalBottleUsed>();
  EXPECT_TRUE(rig_.lines.empty());

  const auto open = Make(Task("tiles", "OpenJigsawPuzzlesTask", 1, 4), "OpenJigsawPuzzlesTask");
  rig_.signals->Fire(OpenJigsawPuzzle{});
  // Progress jumps from 1 to the full 4, which gives the second progress line, and the puzzle
  // opened afterwards adds neither progress nor a line.
  open->Complete(true);
  rig_.signals->Fire(OpenJigsawPuzzle{});
  EXPECT_EQ(Progress("tiles"), 4);
  EXPECT_THAT(rig_.lines, ElementsAre("progress tiles", "progress tiles", "completed tiles 0"));
}

TEST_F(DailyTasksTest, KindsCountTheirOwnTriggers) {
  const auto hints = Make(Task("hints", "UseHintsTask", 1, 9), "UseHintsTask");
  rig_.signals->Fire<AdditionalBottleUsed>();
  EXPECT_EQ(Progress("hints"), 1) << "an extra bottle counts as a hint";

  const auto sectors = Make(Task("sectors", "FillSectorsTask", 1, 50), "FillSectorsTask");
  // The same 12 sectors are on offer at both completions, but only the Mordane level adds them, so
  // the result is 12 and not 24.
  rig_.shapesSectors = 12;
  rig_.levels->mode = GameMode::Sort;
  rig_.signals->Fire<LevelCompleting>();
  rig_.levels->mode = GameMode::Mordane;
  rig_.signals->Fire<LevelCompleting>();
  EXPECT_EQ(Progress("sectors"), 12);

  // An unknown kind gives a null task instead of an exception, so callers have to check for it.
  const auto unknown = CreateDailyEventTask(rig_.services, Task("x", "Nothing"), TaskType("Nothing"));
  EXPECT_EQ(unknown, nullptr);
}

TEST(DailyTaskDescriptionTest, FillsTheTypeFormatWithTrimmedParameters) {
  EXPECT_EQ(FormatTaskDescription("Complete {0} levels", {"5", "Sort"}), "Complete 5 levels");
  EXPECT_EQ(FormatTaskDescription("Fill {0} bottles with {1} cubes, {0} in all", {"2", "Red"}),
            "Fill 2 bottles with Red cubes, 2 in all");
  testing::DailyEventRig rig;
  rig.saves->SetTaskProgress("t", 0);
  // The parameters carry stray spaces on purpose: " 5 , Sort " has to reach the format as "5" and
  // "Sort".
  const auto task = CreateDailyEventTask(rig.services, Task("t", "MoveCubesTask", 1, 5, 10, " 5 , Sort "),
                                         TaskType("MoveCubesTask", "Move {0} cubes ({1})"));
  EXPECT_EQ(task->Description(), "Move 5 cubes (Sort)");
}

}  // namespace
}  // namespace Game
