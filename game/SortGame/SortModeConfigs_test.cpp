/*
 * Covers the range check of the rewarded moves, the lookup and order rules on a small hand-written
 * configuration, and the packaged default texts. The fixture repeats ids and varies their letter
 * case, so a wrong choice of record or place shows up as a different number. Lookups go through
 * SortLevelLoadingService, which shares the fixture's configuration object. The last test reads
 * packaged resources, so editing those texts can break it.
 */
#include "game/SortGame/SortModeConfigs.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "engine/resources/ResourceStore.h"
#include "framework/configs/ConfigRanges.h"
#include "framework/configs/Parser.h"
#include "game/SortGame/SortLevelLoadingService.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// A negative limit of the rewarded moves means any number of top-ups, and stays one after the range check.
TEST(SortLimitedMovesRangesTest, ANegativeLimitStaysUnlimitedAndOthersKeepTheirRange) {
  // A value below 0 is brought to -1, and 500 is cut to 100.
  for (const auto& [given, kept] : {std::pair{-1, -1}, std::pair{-7, -1}, std::pair{0, 0}, std::pair{3, 3},
                                    std::pair{500, 100}}) {
    SortLimitedMovesConfig config{.movesPerAd = 5, .maxMovesByAdUsages = given};
    Corvath::Configs::CheckRanges("sort_limited_moves_config", config);
    EXPECT_EQ(config.maxMovesByAdUsages, kept) << given;
  }
}

class SortModeConfigsTest : public ::testing::Test {
 protected:
  SortModeConfigsTest() {
    const Corvath::Configs::Parser parser;
    // Main_1 stands at places 2 and 4 of the order, counting the tutorial, so a search has to
    // settle for one of them.
    configs_->LevelsOrder = parser.ParseJson<SortLevelsOrder>(
        R"({"Vantrel": {"TutorialLevelsOrder": ["Tut_1"], "MainLevelsOrder": ["Main_1", "Main_2", "Main_1"]}})");
    // Main_2 has two plain records, 2 and 20, and a changed one, 200, under the id MAIN_2; the
    // number returned tells which record served.
    configs_->LevelsBlocks = parser.ParseJson<std::vector<LevelsBlock>>(
        R"([{"Levels": [{"LvlId": "Main_1", "Lvl": 1}, {"LvlId": "Main_2", "Lvl": 2}]}, {"Levels": [{"LvlId": "Main_2", "Lvl": 20}]}])");
    configs_->ChangedLevelsBlocks =
        parser.ParseJson<std::vector<LevelsBlock>>(R"([{"Levels": [{"LvlId": "MAIN_2", "Lvl": 200}]}])");
  }

  std::shared_ptr<SortModeConfigs> configs_ = std::make_shared<SortModeConfigs>();
};

// The order check finds its ids as the lookup does: in either list of blocks, letter case ignored.
TEST_F(SortModeConfigsTest, TheOrderCheckKnowsTheIdsOfBothListsIgnoringCase) {
  const Corvath::Configs::ConfigCheckContext context{};
  EXPECT_EQ(SortModeConfigs::LevelsOrderProblem(*configs_, context),
            std::optional<std::string>("the level id \"Tut_1\" has no level record"));
  // The record is added to the changed blocks alone and in lower case, yet it satisfies the
  // order's Tut_1.
  configs_->ChangedLevelsBlocks[0].Levels.push_back(std::make_shared<LevelContent>(LevelContent{.LevelId = "tut_1"}));
  EXPECT_EQ(SortModeConfigs::LevelsOrderProblem(*configs_, context), std::nullopt);
  configs_->LevelsOrder.Vantrel.MainLevelsOrder.push_back("Main_3");
  EXPECT_EQ(SortModeConfigs::LevelsOrderProblem(*configs_, context),
            std::optional<std::string>("the level id \"Main_3\" has no level record"));
}

TEST_F(SortModeConfigsTest, AChangedCopyWinsAndTheLookupIgnoresCase) {
  // Must be in place before the first load, since the whole list of lines is compared below.
  engine::testing::LogCapture log(engine::LogLevel::Info);
  SortLevelLoadingService service(configs_);
  const auto changed = service.LoadLevelContent("main_2");
  const auto plain = service.LoadLevelContent("Main_1");
  ASSERT_NE(changed, nullptr);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(changed->Level, 200);
  EXPECT_EQ(plain->Level, 1);
  // An id without a record is logged as unchanged and gives null rather than an error.
  EXPECT_EQ(service.LoadLevelContent("Main_3"), nullptr);
  // Each load writes two lines: the service logs the id as it was asked for, then the
  // configuration logs whether a changed copy served it.
  EXPECT_THAT(log.Lines(), ElementsAre("<color=yellow>main_2</color>", "<color=yellow>Is level main_2 changed = True</color>",
                                       "<color=yellow>Main_1</color>", "<color=yellow>Is level Main_1 changed = False</color>",
                                       "<color=yellow>Main_3</color>", "<color=yellow>Is level Main_3 changed = False</color>"));
  // The configuration's own record, not a copy.
  EXPECT_EQ(service.LoadLevelContent("MAIN_2"), changed);
}

TEST_F(SortModeConfigsTest, TheLevelNumberIsTheFirstExactPlaceInTheOrder) {
  const SortLevelLoadingService service(configs_);
  EXPECT_EQ(service.GetLevelNumber("Tut_1"), 1);
  EXPECT_EQ(service.GetLevelNumber("Main_1"), 2);
  EXPECT_EQ(service.GetLevelNumber("Main_2"), 3);
  // Unlike the record lookup, the search for a place respects letter case.
  EXPECT_EQ(service.GetLevelNumber("main_2"), -1);
  EXPECT_EQ(service.GetLevelNumber("Nope"), -1);
}

// The booster records' packaged default texts, as the game reads them without a remote answer.
TEST(SortBoosterDefaults, PackagedTextsFillTheBoosterRecords) {
  const engine::ResourceStore store(engine::ResourceStore::PackagedRoot());
  const Corvath::Configs::Parser parser;
  const auto undo = parser.ParseJson<SortUndoConfig>(store.LoadText("Configs/sort_undo"));
  EXPECT_EQ(undo.defaultUndoCount, 3);
  EXPECT_GT(undo.undoCountPerAd, 0);
  const auto bottles = parser.ParseJson<SortAdditionalBottleConfig>(store.LoadText("Configs/sort_additional_bottle"));
  EXPECT_GT(bottles.additionalBottlePartPerAd, 0);
  // The cap per level must leave room for at least one ad's parts.
  EXPECT_GE(bottles.maxAdditionalBottlePartsOnLevel, bottles.additionalBottlePartPerAd);
  const auto moves = parser.ParseJson<SortLimitedMovesConfig>(store.LoadText("Configs/sort_limited_moves_config"));
  EXPECT_GT(moves.movesPerAd, 0);
  const auto overriden = parser.ParseJson<ColorHintsConfig>(store.LoadText("Configs/color_hints_overriden"));
  EXPECT_TRUE(overriden.ColorHints.empty());
  EXPECT_FALSE(overriden.SortColorHintsConfig.has_value());

  const auto hints = parser.ParseJson<ColorHintsConfig>(store.LoadText("Configs/color_hints"));
  ASSERT_TRUE(hints.SortColorHintsConfig.has_value());
  EXPECT_TRUE(hints.SortColorHintsConfig->IsColorHintsEnabled);
  EXPECT_EQ(hints.SortColorHintsConfig->MinLevel, 3);
  // Every hint names a shipped level and shows only colours that level holds.
  const auto order = parser.ParseJson<SortLevelsOrder>(store.LoadText("Configs/sort_levels_order"));
  SortModeConfigs configs;
  for (const std::string& path : store.List("Configs")) {
    // Level records may be spread over several texts sharing this prefix. Names starting with
    // "Configs/ChangedSortLevels_" do not match it, so the check below sees plain records only.
    if (path.starts_with("Configs/SortLevels_")) {
      auto blocks = parser.ParseJson<std::vector<LevelsBlock>>(store.LoadText(path));
      configs.LevelsBlocks.insert(configs.LevelsBlocks.end(), blocks.begin(), blocks.end());
    }
  }
  // Compares counts only; the loop below checks that each hint's id has a record, not that the id
  // is in the order.
  EXPECT_EQ(hints.ColorHints.size(), order.Vantrel.MainLevelsOrder.size());
  for (const ColorHint& hint : hints.ColorHints) {
    bool changed = false;
    const auto level = configs.FindLevelContent(hint.LevelId, changed);
    // Stops the test on a missing record, since the next loop reads through the pointer.
    ASSERT_NE(level, nullptr) << hint.LevelId;
    for (const std::int32_t colour : hint.Colors) {
      EXPECT_TRUE(std::ranges::any_of(level->Glasses, [&](const Glass& glass) {
        return std::ranges::find(glass.Colors, colour) != glass.Colors.end();
      })) << hint.LevelId << " " << colour;
    }
  }
}

}  // namespace
}  // namespace Game
