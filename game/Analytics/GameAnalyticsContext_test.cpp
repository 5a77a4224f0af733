/*
 * Checks the level and screen rules of the shared context through a router built by the full rig.
 * Tests change the window, challenge, saved levels or status and then read the context directly,
 * mostly without firing events. The attribution suffix is static and is tested without a rig.
 */
#include "game/Analytics/GameAnalyticsContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/Analytics/testing/GameAnalyticsRig.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class GameAnalyticsContextTest : public ::testing::Test {
 protected:
  const GameAnalyticsContext& Context() const { return rig.router->Context(); }
  // Flattens the parameters into "key=value" texts in the order Build yields them, so a test
  // checks order and content together. The value types are not part of these texts.
  std::vector<std::string> ScreenContext() const {
    auto parameters = Corvath::Analytics::Parameters::Value();
    Context().AddScreenContext(parameters);
    std::vector<std::string> texts;
    for (const auto& [key, value] : parameters.Build()) texts.push_back(key + "=" + Corvath::Analytics::ToText(value));
    return texts;
  }
  // Replaces the saved list and keeps the given order, which matters to the rule that takes the
  // last one saved.
  void Completed(std::vector<std::pair<std::int32_t, bool>> challenges) {
    rig.challengesSave->challenges.clear();
    for (const auto& [number, completed] : challenges) {
      rig.challengesSave->challenges.push_back({.LevelNumber = number, .Completed = completed, .CompleteCount = 1});
    }
  }

  testing::GameAnalyticsRig rig;
};

TEST_F(GameAnalyticsContextTest, LevelInfoOfEachModeAndOneLessWhileTheLevelIsWon) {
  rig.Load(10, 5, GameMode::Sort);
  rig.levelParts.challenges->timeAttackLevel = 8;
  // The highest completed challenge comes first and the highest number is not completed, so
  // neither the last entry nor the plain maximum would give the expected 7.
  Completed({{7, true}, {3, true}, {9, false}});
  const struct {
    const char* mode;
    std::int32_t level;
  } cases[] = {{"no info", -1}, {"TimeAttack", 8}, {"Challenges", 7}, {"Mordane", 10}, {"Sort", 5}, {"Undefined", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    rig.SetStatus(GameState::LevelStarted);
    // Each mode is read twice, with only the status changed in between: "Sort" gives 5 and then 4,
    // "no info" gives -1 and then -2.
    EXPECT_EQ(Context().GetLevelInfo(c.mode), c.level);
    rig.SetStatus(GameState::LevelCompleted);
    EXPECT_EQ(Context().GetLevelInfo(c.mode), c.level - 1);
  }
}

TEST_F(GameAnalyticsContextTest, ChallengesWithoutACompletedOneReportTheFirst) {
  Completed({{1, false}, {2, false}});
  EXPECT_EQ(Context().GetLevelInfo("Challenges"), 1);
  rig.SetStatus(GameState::LevelCompleted);
  EXPECT_EQ(Context().GetLevelInfo("Challenges"), 0);
  // The stored mode is still "no info", so its -1 drops to -2 for the won status, while the stored
  // level is returned untouched as -1.
  EXPECT_EQ(rig.router->GetLevelInfo(rig.router->LastPlayedMode()), -2);
  EXPECT_EQ(rig.router->LastPlayedLevel(), -1);
}

TEST_F(GameAnalyticsContextTest, TheScreenIsTheHomePageOnlyWhileTheHomeWindowIsShown) {
  rig.Load(4, 6, GameMode::Sort);
  rig.OpenHomeWindow();
  EXPECT_THAT(ScreenContext(), ElementsAre("placement=home"));
  rig.SetHomeWindowShown(false);
  EXPECT_THAT(ScreenContext(), ElementsAre("placement=level", "level=6", "mode=Sort"));
}

TEST_F(GameAnalyticsContextTest, TheScreenOfAChallengeOrATimeAttackLevelNamesItsPlay) {
  rig.levelParts.challenges->timeAttackLevel = 3;
  // Three different numbers show which one is used: 3 from the time-attack provider, then 12 from
  // the challenge below. The mode's own number, 40, appears in neither.
  rig.StartChallenge({.LevelNumber = 12, .ModeLevelNumber = 40, .IsTimeAttack = true});
  EXPECT_THAT(ScreenContext(), ElementsAre("placement=level", "level=3", "mode=TimeAttack"));
  rig.StartChallenge({.LevelNumber = 12, .ModeLevelNumber = 40});
  EXPECT_THAT(ScreenContext(), ElementsAre("placement=level", "level=12", "mode=Challenges"));
}

// Challenge play that has not started a challenge yet reports the last one saved, or 0 before any.
TEST_F(GameAnalyticsContextTest, ActiveChallengesWithoutACurrentOneReportWithoutFailing) {
  // Sets only the active flag, which leaves the provider without a current challenge.
  rig.levelParts.challenges->active = true;
  EXPECT_THAT(ScreenContext(), ElementsAre("placement=level", "level=0", "mode=Challenges"));
  Completed({{1, true}, {2, false}});
  // The last saved challenge counts here even though it is not completed; GetLevelInfo would pick
  // 1 from the same list.
  EXPECT_THAT(ScreenContext(), ElementsAre("placement=level", "level=2", "mode=Challenges"));
  EXPECT_EQ(Context().GetPlayContext().Mode, "Challenges");
}

TEST(GameAnalyticsAttributionSuffixTest, ShopPlacementsShortenInTheirOrderAndOthersStayWhole) {
  const struct {
    const char* placement;
    const char* suffix;
  } cases[] = {{"ShopItemRw_sort-bottles", "ShopItemRw"}, {"Rw_Shop_cap_3", "ShopCap"},
               {"Shop_sort-bottles_1", "ShopSortBottles"}, {"RouletteSpin", "RouletteSpin"},
               {"shop_cap", "shop_cap"},                   {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(GameAnalyticsContext::AttributionSuffix(c.placement), c.suffix) << c.placement;
}

}  // namespace
}  // namespace Game
