/*
 * Runs the game on an empty data folder that holds one preference, then reads back what the run
 * stored. It checks the two sort records and the booster counters together, so it covers the path
 * from start-up to the files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/testing/TempDir.h"
#include "game/Shared/testing/GameRun.h"
#include "game/SortGame/Boosters/SortSave.h"
#include "game/SortGame/Boosters/SortStageProgressSave.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(SortSavesHeadlessRunTest, AFirstRunSavesTheSortRecordsAndKeepsTheStoredStocks) {
  engine::testing::TempDir folder;
  const auto data = folder.Path() / "data";
  const auto overlay = folder.Path() / "overlay";
  std::filesystem::create_directories(data);
  std::filesystem::create_directories(overlay);
  // Written before the run, so the game finds a stored count of 1 and has to keep it.
  Game::testing::WriteFile(data / "preferences.json", R"({"local:StoredAdditionalBottlesCount": "1"})");

  const std::string log = Game::testing::RunGame(data, overlay, 5);
  EXPECT_THAT(log, HasSubstr("Game.Mordane.Sort"));

  const auto sort = Game::testing::StoredRecord<SortSave>(data);
  // Checked before the record is read through the optional; the game's log is printed if it is
  // missing.
  ASSERT_TRUE(sort.has_value()) << log;
  ASSERT_EQ(sort->LevelStates.size(), 1u);
  // The same placeholder state that SortSaver prepares as its initial save.
  EXPECT_EQ(sort->LevelStates[0].Level, -1);
  ASSERT_EQ(sort->LevelStates[0].Glasses.size(), 1u);
  EXPECT_THAT(sort->LevelStates[0].Glasses[0].Colors, ElementsAre(-1, -1, -1, -1));

  const auto stages = Game::testing::StoredRecord<SortStageProgressSave>(data);
  ASSERT_TRUE(stages.has_value()) << log;
  EXPECT_EQ(stages->CurrentLastReachedGoal, 1);
  EXPECT_EQ(stages->StagesStep, 5);

  const std::string preferences = Game::testing::ReadFile(data / "preferences.json");
  EXPECT_THAT(preferences, HasSubstr(R"("local:StoredAdditionalBottlesCount": "1")"));
  // These two counters were not in the file beforehand, so the run itself must have stored them.
  EXPECT_THAT(preferences, HasSubstr(R"("local:StoredUndoCount": "3")"));
  EXPECT_THAT(preferences, HasSubstr(R"("local:StoredSortStepCount": "0")"));
}

}  // namespace
}  // namespace Game
