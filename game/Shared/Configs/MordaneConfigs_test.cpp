/*
 * Reads small JSON texts through the config parser and checks the lookups on the resulting
 * records: exact keys, first matching entries, fallbacks and null results. Fields left out of the
 * JSON are expected to keep their defaults. The window tests skip JSON: they fill the level lists
 * by hand and put a LevelProvider at chosen levels by loading a save into it.
 */
#include "game/Shared/Configs/MordaneConfigs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/configs/Parser.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/testing/TestLevelParts.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

template <class T>
T Read(std::string_view text) {
  return Corvath::Configs::Parser().ParseJson<T>(text);
}

TEST(RankSystemConfigTest, GoalsByDecimalKeysAndZeroForAMissingRank) {
  const auto config = Read<RankSystemConfig>(
      R"({"IsEnabled": true, "RankGoals": {"1": 100, "2": 150, "10": 900}, "RankIncrementStep": 50})");
  // Keys compare as numbers, so 10 comes after 2; as text, "10" would sort before "2".
  EXPECT_THAT(config.RankGoals.Entries, ElementsAre(Pair(1, 100), Pair(2, 150), Pair(10, 900)));
  EXPECT_EQ(config.GoalFor(2), 150);
  EXPECT_EQ(config.GoalFor(3), 0);
  EXPECT_TRUE(config.RankShields.Entries.empty());
  // A key that is not a number must fail the whole read rather than be dropped.
  EXPECT_THROW(Read<RankSystemConfig>(R"({"RankGoals": {"one": 1}})"), std::exception);
}

TEST(GiftBoxSystemConfigTest, ASourceWithoutAnEntryTakesTheUndefinedOne) {
  const auto config = Read<GiftBoxSystemConfig>(R"({"GiftBoxes": [
      {"GiftSource": "RankUpdate", "GiftTypes": [{"GiftType": 3, "GiftPlaces": [1, 2], "BoxRanges": [{"Item1": 2, "Item2": -1}], "Probability": 5}]},
      {"GiftSource": "StageGoalReached"},
      {"GiftSource": 0, "GiftTypes": [{"GiftType": 1}]},
      {"GiftSource": "Undefined"}]})");
  ASSERT_EQ(config.GiftBoxes.size(), 4u);
  const GiftTypeConfig& gift = config.GiftBoxes[0].GiftTypes.at(0);
  EXPECT_EQ(gift.GiftType, GiftType::SortUndo);
  EXPECT_THAT(gift.GiftPlaces, ElementsAre(1, 2));
  ASSERT_EQ(gift.BoxRanges.size(), 1u);
  EXPECT_EQ(gift.BoxRanges[0].Item1, 2);
  EXPECT_EQ(gift.BoxRanges[0].Item2, -1);
  // Comparing addresses shows that the lookup returns the entry inside the config, not a copy, so
  // the config must outlive the pointer.
  EXPECT_EQ(config.GetConfig(GiftSource::StageGoalReached), &config.GiftBoxes[1]);  // written by name
  // No entry names this source, so the fallback applies, and the earlier entry, written as number
  // 0, wins over the later one written by name.
  EXPECT_EQ(config.GetConfig(GiftSource::JigsawPuzzlePassing), &config.GiftBoxes[2]);

  // Holds the RankUpdate entry alone, so there is no fallback either and the lookup gives null.
  GiftBoxSystemConfig without;
  without.GiftBoxes = {config.GiftBoxes[0]};
  EXPECT_EQ(without.GetConfig(GiftSource::JigsawPuzzlePassing), nullptr);
}

class TryAnotherModeConfigTest : public ::testing::Test {
 protected:
  // The provider after the level-completed window opened: it has moved on to the next level.
  LevelProvider& At(GameMode mode, int shapesLevel, int sortLevel) {
    // Each call loads a fresh save into the same provider, so a reference from an earlier call
    // shows the new levels too.
    LevelSave save;
    save.Mode = mode;
    save.MordaneLevel = shapesLevel;
    save.SortLevel = sortLevel;
    provider_->Deserialize(save, {});
    return *provider_;
  }

  // Must be declared before provider_, whose initializer calls Make on it.
  testing::LevelProviderParts parts_;
  std::shared_ptr<LevelProvider> provider_ =
      parts_.Make(Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()));
};

TEST_F(TryAnotherModeConfigTest, TheSortListHoldsCompletedLevelsAndTheShapesListTheNextOnes) {
  TryAnotherModeConfig config;
  config.SortLevelsToShowWindow = {5};
  // Current sort level 6 means level 5 was completed, and shapes level 1 is still below 2.
  EXPECT_TRUE(config.CheckIfNeedToShowWindow(At(GameMode::Sort, 1, 6)));
  EXPECT_FALSE(config.CheckIfNeedToShowWindow(At(GameMode::Sort, 2, 6)));
  config.ShapesLevelsToShowWindow = {4};
  // Shapes levels are compared without subtracting 1, so 4 does not match current level 5.
  EXPECT_FALSE(config.CheckIfNeedToShowWindow(At(GameMode::Mordane, 5, 1)));
  config.ShapesLevelsToShowWindow = {5};
  EXPECT_TRUE(config.CheckIfNeedToShowWindow(At(GameMode::Mordane, 5, 1)));
  EXPECT_FALSE(config.CheckIfNeedToShowWindow(At(GameMode::Mordane, 5, 2)));
  EXPECT_FALSE(config.CheckIfNeedToShowWindow(At(GameMode::Undefined, 5, 6)));
}

TEST(TryAnotherModeConfigReadTest, PhrasesByModeNumber) {
  const auto config = Read<TryAnotherModeConfig>(R"({"PraisePhrasesList": [
      {"GameMode": 1, "PraisePhrase1": "a", "PraisePhrase2": "b"}, {"GameMode": 1, "PraisePhrase1": "c"}]})");
  ASSERT_NE(config.PhrasesFor(GameMode::Sort), nullptr);
  // Two entries share mode 1; "b" can come only from the first, as the second has no
  // PraisePhrase2.
  EXPECT_EQ(config.PhrasesFor(GameMode::Sort)->PraisePhrase2, "b");
  EXPECT_EQ(config.PhrasesFor(GameMode::Mordane), nullptr);
}

}  // namespace
}  // namespace Game
