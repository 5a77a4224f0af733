/*
 * Checks the exact text of a tiny order, then the line that a started component logs for an order
 * too long to fit.
 */
#include "game/SortGame/Debug/SortLevelsOrderConfigDebug.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/async/testing/LogCapture.h"
#include "engine/ui/testing/UiTestScene.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

TEST(SortLevelsOrderConfigDebugTest, TheOrderIsLoggedAsCompactJsonCutAt1000Characters) {
  auto configs = std::make_shared<SortModeConfigs>();
  configs->LevelsOrder.Vantrel.TutorialLevelsOrder = {"T1"};
  configs->LevelsOrder.Vantrel.MainLevelsOrder = {"A", "B"};
  EXPECT_EQ(SortLevelsOrderText(configs->LevelsOrder, 1000),
            R"({"Vantrel":{"TutorialLevelsOrder":["T1"],"MainLevelsOrder":["A","B"]}})");

  // Each name has at least seven characters, so 200 of them give 1,400 or more and pass the limit
  // by themselves.
  for (int i = 0; i < 200; ++i) configs->LevelsOrder.Vantrel.MainLevelsOrder.push_back("Level_" + std::to_string(i));
  const std::string whole = SortLevelsOrderText(configs->LevelsOrder, std::string::npos);
  ASSERT_GT(whole.size(), 1000u);
  engine::testing::UiTestScene scene;
  // The capture has to exist before the frame that starts the component, since the line is written
  // only then.
  engine::testing::LogCapture log(engine::LogLevel::Info);
  auto& viewer = scene.AddWith<SortLevelsOrderConfigDebug>("Order", {0, 0, 960, 100});
  viewer.Inject(configs);
  scene.Engine().Frame();
  EXPECT_THAT(log.Lines(), ElementsAre(whole.substr(0, 1000)));
}

}  // namespace
}  // namespace Game
