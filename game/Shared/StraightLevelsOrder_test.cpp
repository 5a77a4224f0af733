/*
 * Checks the level order on small hand-made lists and on parsed JSON, then the lookup of level
 * configs by id. Lists builds ids that show their list and position, and IdOf turns an answer into
 * one short string, so that expected orders read as plain text. Refusals are checked by their
 * message, which has to name the key and the mode.
 */
#include "game/Shared/StraightLevelsOrder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/testing/LogCapture.h"
#include "engine/math/Random.h"
#include "framework/configs/Parser.h"
#include "game/Shared/LevelConfigProvider.h"

namespace Game {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// Lists(2, 5, "") gives T1, T2 and M1 to M5; a count of 0 leaves that list empty.
ModeLevelsOrder Lists(int tutorials, int main, const std::string& prefix) {
  ModeLevelsOrder lists;
  for (int i = 1; i <= tutorials; ++i) lists.TutorialLevelsOrder.push_back(prefix + "T" + std::to_string(i));
  for (int i = 1; i <= main; ++i) lists.MainLevelsOrder.push_back(prefix + "M" + std::to_string(i));
  return lists;
}

// A trailing star marks a tutorial, so one comparison covers both the id and the flag.
std::string IdOf(const StraightLevelsOrder& order, int number, GameMode mode = GameMode::Sort) {
  const LevelOrder result = order.GetLevelOrder(number, mode);
  return result.LevelId() + (result.IsTutorial() ? "*" : "");
}

TEST(StraightLevelsOrderTest, TutorialsThenTheMainListThenACycleOverItsTail) {
  StraightLevelsOrder order;
  order.CyclingEnabled = true;
  order.CyclingStartNumber = 3;
  order.Vantrel = Lists(2, 5, "");
  // Level 8 has index 8 - 2 - 1 = 5, just past the 5 main ids, and goes back to position 3, M3.
  // Level 11 has index 8 and lands on M3 again, after a cycle of three.
  const std::vector<std::string> expected = {"T1*", "T2*", "M1", "M2", "M3", "M4", "M5", "M3", "M4", "M5", "M3"};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(IdOf(order, static_cast<int>(i) + 1), expected[i]) << "level " << i + 1;
  }
}

TEST(StraightLevelsOrderTest, ShapesListsServeEveryModeButSortAndTheEndsOfTheLists) {
  StraightLevelsOrder order;
  order.Mordane = Lists(0, 3, "shapes");
  order.Vantrel = Lists(1, 3, "sort");
  EXPECT_EQ(IdOf(order, 1, GameMode::Mordane), "shapesM1");  // no tutorial list
  EXPECT_EQ(IdOf(order, 3, GameMode::Undefined), "shapesM3");
  EXPECT_EQ(IdOf(order, 4, GameMode::Sort), "sortM3");  // T + M, the last authored level
  // Index 5 - 1 - 1 = 3 equals the size of the main list, so this is the first number past its
  // end.
  EXPECT_EQ(IdOf(order, 5, GameMode::Sort), "sortM3");  // cycling off: the last again
  EXPECT_EQ(IdOf(order, 90, GameMode::Sort), "sortM3");

  order.CyclingEnabled = true;
  order.CyclingStartNumber = 1;
  // Worked out afresh it would be sortM1, as (3 - 3) % 3 + 0 = 0; the cache keeps the earlier
  // answer.
  EXPECT_EQ(IdOf(order, 5, GameMode::Sort), "sortM3");  // answered before cycling was switched on
  EXPECT_EQ(IdOf(order, 4, GameMode::Mordane), "shapesM1");  // T + 4, T + 5, T + 6: positions 1, 2, 3
  EXPECT_EQ(IdOf(order, 5, GameMode::Mordane), "shapesM2");
  EXPECT_EQ(IdOf(order, 6, GameMode::Mordane), "shapesM3");
}

TEST(StraightLevelsOrderTest, RandomIdsStayPerNumberAndNeverComeBeforeTheStart) {
  // The generator is shared, so a fixed seed makes the draws below repeatable.
  engine::Random::Shared().InitState(11);
  StraightLevelsOrder order;
  order.CyclingEnabled = true;
  order.RandomEnabled = true;
  order.RandomStartNumber = 3;
  order.Vantrel = Lists(0, 5, "");
  std::set<std::string> chosen;
  // Level 6 is the first past the 5 main ids, so all 200 numbers take the random path.
  for (int number = 6; number < 206; ++number) {
    const std::string id = IdOf(order, number);
    // The second question is answered from the cache; a new draw could give another id.
    EXPECT_EQ(IdOf(order, number), id);
    chosen.insert(id);
  }
  EXPECT_EQ(chosen, (std::set<std::string>{"M3", "M4", "M5"}));
}

TEST(StraightLevelsOrderTest, ARecordOutsideItsLimitsNamesTheKeyAndTheMode) {
  // Returns the refusal's message, or "no error" when nothing is thrown, which then fails the
  // substring checks.
  const auto refusal = [](const StraightLevelsOrder& order, int number, GameMode mode) {
    try {
      order.GetLevelOrder(number, mode);
    } catch (const std::invalid_argument& error) {
      return std::string(error.what());
    }
    return std::string("no error");
  };
  StraightLevelsOrder order;
  order.Vantrel = Lists(2, 0, "");
  EXPECT_EQ(IdOf(order, 2), "T2*");  // the tutorials still play
  EXPECT_THAT(refusal(order, 3, GameMode::Sort), AllOf(HasSubstr("\"levels_order\""), HasSubstr("Sort")));
  // Mordane has no lists at all yet, so even level 1 is refused, unlike Sort with its tutorials.
  EXPECT_THAT(refusal(order, 1, GameMode::Mordane), AllOf(HasSubstr("\"levels_order\""), HasSubstr("Mordane")));

  order.Mordane = Lists(0, 4, "");
  EXPECT_THAT(refusal(order, 0, GameMode::Mordane), HasSubstr("below 1"));
  order.CyclingEnabled = true;
  // 0 and 5 lie just outside the valid 1 to 4. They ask for levels 5 and 10, both past the 4 main
  // ids, because the start number is only read there.
  for (const int start : {0, 5}) {
    order.CyclingStartNumber = start;
    EXPECT_THAT(refusal(order, 5 + start, GameMode::Mordane),
                AllOf(HasSubstr("\"levels_order\" for Mordane"), HasSubstr("CyclingStartNumber")));
  }
  order.RandomEnabled = true;
  order.RandomStartNumber = 5;
  // CyclingStartNumber is still 5 as well, but with random on only RandomStartNumber is checked.
  EXPECT_THAT(refusal(order, 20, GameMode::Mordane), HasSubstr("RandomStartNumber 5 is outside 1 to 4"));
}

TEST(StraightLevelsOrderTest, ReadsTheConfiguredJson) {
  const auto order = Corvath::Configs::Parser().ParseJson<StraightLevelsOrder>(
      R"({"CyclingEnabled": true, "CyclingStartNumber": 2, "Vantrel": {"TutorialLevelsOrder": ["a"], "MainLevelsOrder": ["b", "c"]}})");
  EXPECT_FALSE(order.Mordane);
  EXPECT_EQ(IdOf(order, 1), "a*");
  // Index 4 - 1 - 1 = 2 is past the two main ids; start 2 leaves a tail of one, so the position is
  // 0 % 1 + 1 = 1.
  EXPECT_EQ(IdOf(order, 4), "c");
}

class LevelConfigProviderTest : public ::testing::Test {
 protected:
  LevelConfigProviderTest() {
    // Sort_1 appears twice with different areas, which shows which record a lookup picks.
    configs_->LevelConfigs = Corvath::Configs::Parser().ParseJson<std::vector<std::shared_ptr<LevelConfig>>>(
        R"([{"LevelId": "Sort_1", "AreaId": "first"}, {"LevelId": "Sort_2"}, {"LevelId": "Sort_1", "AreaId": "second"}])");
  }
  std::shared_ptr<LevelBasedConfigs> configs_ = std::make_shared<LevelBasedConfigs>();
  LevelConfigProvider provider_{configs_};
};

TEST_F(LevelConfigProviderTest, TheFirstRecordOfAnIdIsTheSharedObject) {
  const auto config = provider_.GetConfigFor("Sort_1");
  EXPECT_EQ(config->AreaId, "first");
  // Comparing the shared pointers checks for the same object, not just equal contents.
  EXPECT_EQ(config, configs_->LevelConfigs[0]);
}

TEST_F(LevelConfigProviderTest, AnUnknownIdIsLoggedAndRefusedAndLetterCaseCounts) {
  // The first id differs from a known one only in letter case; the second is in no record.
  for (const char* id : {"sort_1", "Sort_3"}) {
    engine::testing::LogCapture errors;
    try {
      provider_.GetConfigFor(id);
      ADD_FAILURE() << id;
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(error.what(), "Cannot find config for " + std::string(id));
    }
    // The capture is made anew for each id, so exactly one logged line is expected per lookup.
    EXPECT_THAT(errors.Lines(), ::testing::ElementsAre("Cannot find config for " + std::string(id)));
  }
}

}  // namespace
}  // namespace Game
