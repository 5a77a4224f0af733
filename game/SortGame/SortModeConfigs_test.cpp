#include "game/SortGame/SortModeConfigs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "framework/configs/Parser.h"
#include "game/SortGame/SortLevelLoadingService.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class SortModeConfigsTest : public ::testing::Test {
 protected:
  SortModeConfigsTest() {
    const Corvath::Configs::Parser parser;
    configs_->LevelsOrder = parser.ParseJson<SortLevelsOrder>(
        R"({"Vantrel": {"TutorialLevelsOrder": ["Tut_1"], "MainLevelsOrder": ["Main_1", "Main_2", "Main_1"]}})");
    configs_->LevelsBlocks = parser.ParseJson<std::vector<LevelsBlock>>(
        R"([{"Levels": [{"LvlId": "Main_1", "Lvl": 1}, {"LvlId": "Main_2", "Lvl": 2}]}, {"Levels": [{"LvlId": "Main_2", "Lvl": 20}]}])");
    configs_->ChangedLevelsBlocks =
        parser.ParseJson<std::vector<LevelsBlock>>(R"([{"Levels": [{"LvlId": "MAIN_2", "Lvl": 200}]}])");
  }

  std::shared_ptr<SortModeConfigs> configs_ = std::make_shared<SortModeConfigs>();
};

TEST_F(SortModeConfigsTest, AChangedCopyWinsAndTheLookupIgnoresCase) {
  engine::testing::LogCapture log(engine::LogLevel::Info);
  SortLevelLoadingService service(configs_);
  const auto changed = service.LoadLevelContent("main_2");
  const auto plain = service.LoadLevelContent("Main_1");
  ASSERT_NE(changed, nullptr);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(changed->Level, 200);
  EXPECT_EQ(plain->Level, 1);
  EXPECT_EQ(service.LoadLevelContent("Main_3"), nullptr);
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
  EXPECT_EQ(service.GetLevelNumber("main_2"), -1);
  EXPECT_EQ(service.GetLevelNumber("Nope"), -1);
}

}  // namespace
}  // namespace Game
