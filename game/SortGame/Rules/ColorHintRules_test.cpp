/*
 * Checks the colour hint rules on small hand-made configurations. The helpers build the settings
 * and the state of play, and the tests then ask which settings apply, whether a hint is offered,
 * how overrides merge and what a lookup logs. The last test follows the paid state and the opening
 * count through a restart and a new level.
 */
#include "game/SortGame/Rules/ColorHintRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

ModeColorHintsConfig Settings(std::int32_t minLevel, std::vector<std::int32_t> excluded = {}, bool enabled = true) {
  return ModeColorHintsConfig{enabled, minLevel, std::move(excluded)};
}

ColorHintPlay PlainSort(std::int32_t level, std::string id = "Level_A") {
  ColorHintPlay play;
  play.sortModeCurrent = true;
  play.currentLevelNumber = level;
  play.builtLevelId = std::move(id);
  return play;
}

// Builds on plain sort play at level 30, so the sort mode fields are filled too. The numbers 30,
// 12 and 4 differ so that a choice reading the wrong field shows up.
ColorHintPlay Challenge(bool sortChallenge, bool timeAttack) {
  ColorHintPlay play = PlainSort(30);
  play.challengeRunning = true;
  play.sortChallenge = sortChallenge;
  play.timeAttack = timeAttack;
  play.timeAttackLevelNumber = 4;
  play.challengeLevelNumber = 12;
  play.challengeModeLevelId = "Level_C";
  return play;
}

TEST(ColorHintRules, OfferedFromMinLevelOutsideTheExcludedOnesAndOnlyWithAnEntry) {
  ColorHintsConfig config;
  config.ColorHints = {{"level_a", {1, 2}}};
  config.SortColorHintsConfig = Settings(10, {15});
  struct Case {
    std::int32_t level;
    std::string id;
    bool offered;
  };
  // 9 and 10 sit on either side of MinLevel, 15 is excluded, LEVEL_A matches the entry level_a
  // despite its case, and Level_B passes the settings but has no entry.
  const Case cases[] = {{9, "Level_A", false}, {10, "Level_A", true}, {15, "Level_A", false},
                        {16, "LEVEL_A", true}, {16, "Level_B", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(ColorHintRules::IsOffered(config, PlainSort(c.level, c.id)), c.offered) << c.level << " " << c.id;
  }
  // Switched off and absent settings both refuse level 16, which was offered above.
  config.SortColorHintsConfig->IsColorHintsEnabled = false;
  EXPECT_FALSE(ColorHintRules::IsOffered(config, PlainSort(16)));
  config.SortColorHintsConfig.reset();
  EXPECT_FALSE(ColorHintRules::IsOffered(config, PlainSort(16)));
}

TEST(ColorHintRules, EachKindOfPlayReadsItsOwnSettingsNumberAndId) {
  ColorHintsConfig config;
  config.ColorHints = {{"Level_A", {1}}, {"Level_C", {2}}};
  config.SortColorHintsConfig = Settings(100);
  // Equal to the challenge's number 12, so the offer below also proves that MinLevel itself is
  // included.
  config.ChallengesColorHintsConfig = Settings(12);
  config.TimeAttackColorHintsConfig = Settings(5);

  const auto challenge = ColorHintRules::Choose(config, Challenge(true, false));
  ASSERT_TRUE(challenge);
  EXPECT_EQ(challenge->levelNumber, 12);
  EXPECT_EQ(challenge->levelId, "Level_C");
  EXPECT_EQ(challenge->placement, "ColorsHintChal");
  EXPECT_TRUE(ColorHintRules::IsOffered(config, Challenge(true, false)));

  // Time attack wins over the plain challenge settings: level number 4 is read, not 12.
  const auto timeAttack = ColorHintRules::Choose(config, Challenge(true, true));
  ASSERT_TRUE(timeAttack);
  EXPECT_EQ(timeAttack->levelNumber, 4);
  EXPECT_EQ(timeAttack->placement, "ColorsHintTiAt");
  EXPECT_FALSE(ColorHintRules::IsOffered(config, Challenge(true, true)));  // 4 < 5

  // Choose does not check MinLevel, so level 3 still gets a choice although the sort settings
  // start at 100.
  EXPECT_EQ(ColorHintRules::Choose(config, PlainSort(3))->placement, "ColorsHintSort");
  EXPECT_FALSE(ColorHintRules::IsOffered(config, PlainSort(30)));  // 30 < 100

  // A shapes challenge, or the shapes mode, never has a hint.
  EXPECT_FALSE(ColorHintRules::Choose(config, Challenge(false, false)));
  // Level 200 is past the MinLevel of 100, so the refusal must come from the mode.
  ColorHintPlay shapes = PlainSort(200);
  shapes.sortModeCurrent = false;
  EXPECT_FALSE(ColorHintRules::Choose(config, shapes));
  EXPECT_FALSE(ColorHintRules::CurrentHint(config, shapes));
}

TEST(ColorHintRules, OverrideEntriesReplaceColoursOrAreAppendedAndMissingSettingsKeepTheDefaults) {
  ColorHintsConfig defaults;
  defaults.ColorHints = {{"L1", {0, 1}}, {"L3", {4}}};
  defaults.SortColorHintsConfig = Settings(3);
  defaults.ChallengesColorHintsConfig = Settings(7);
  ColorHintsConfig overrides;
  // l1 matches L1 and only replaces its colours; L2 and L4 are new and land after L3, in their own
  // order.
  overrides.ColorHints = {{"l1", {2}}, {"L2", {3}}, {"L4", {5}}};
  overrides.ChallengesColorHintsConfig = Settings(9, {}, false);

  ColorHintRules::Compose(defaults, overrides);
  ASSERT_EQ(defaults.ColorHints.size(), 4u);
  EXPECT_EQ(defaults.ColorHints[0].LevelId, "L1");
  EXPECT_THAT(defaults.ColorHints[0].Colors, ElementsAre(2));
  EXPECT_EQ(defaults.ColorHints[1].LevelId, "L3");
  EXPECT_EQ(defaults.ColorHints[2].LevelId, "L2");
  EXPECT_THAT(defaults.ColorHints[2].Colors, ElementsAre(3));
  EXPECT_EQ(defaults.ColorHints[3].LevelId, "L4");
  EXPECT_EQ(defaults.SortColorHintsConfig->MinLevel, 3);
  EXPECT_EQ(defaults.ChallengesColorHintsConfig->MinLevel, 9);
  EXPECT_FALSE(defaults.TimeAttackColorHintsConfig);

  // An empty override changes nothing.
  const ColorHintsConfig composed = defaults;
  ColorHintRules::Compose(defaults, ColorHintsConfig{});
  EXPECT_EQ(defaults.ColorHints.size(), composed.ColorHints.size());
  EXPECT_EQ(defaults.ChallengesColorHintsConfig->MinLevel, 9);
}

TEST(ColorHintRules, EveryLookupLogsItsResult) {
  engine::testing::LogCapture log(engine::LogLevel::Info);
  ColorHintsConfig config;
  config.ColorHints = {{"Level_A", {3, 0, 11}}};
  // No mode settings are given here and the colours still come back, since the lookup reads only
  // the entries. The log shows the id as it was asked for, not as the entry spells it.
  EXPECT_THAT(*ColorHintRules::CurrentHint(config, PlainSort(5, "level_a")), ElementsAre(3, 0, 11));
  EXPECT_FALSE(ColorHintRules::CurrentHint(config, PlainSort(5, "Level_B")));
  EXPECT_THAT(log.Lines(), ElementsAre("[ColorHintSystem] Search color hints for level_a: 3,0,11.",
                                       "[ColorHintSystem] Search color hints for Level_B: error."));
}

TEST(ColorHintLevelState, ABoughtHintStaysFreeAcrossARestartButNotIntoTheNextLevel) {
  ColorHintLevelState state;
  EXPECT_FALSE(state.Bought());
  state.MarkBought();
  EXPECT_EQ(state.Open(), 1);
  EXPECT_EQ(state.Open(), 2);
  // A restart resets the count alone, so the next opening is number 1 again and stays paid.
  state.OnLevelRestarted();
  EXPECT_TRUE(state.Bought());
  EXPECT_EQ(state.OpenedHints(), 0);
  EXPECT_EQ(state.Open(), 1);
  state.OnLevelStarted();
  EXPECT_FALSE(state.Bought());
  EXPECT_EQ(state.OpenedHints(), 0);
}

}  // namespace
}  // namespace Game
