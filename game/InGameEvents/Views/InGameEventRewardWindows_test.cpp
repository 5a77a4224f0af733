#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/Shared/Ui/testing/LayoutCheck.h"
#include "game/Shared/Views/testing/LayoutTypes.h"

namespace Game {
namespace {

TEST(InGameEventRewardTemplatesTest, LayOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  testing::RegisterShellLayoutTypes(registry);
  testing::RegisterWindowStandIns(registry, {"RankPointsInGameEventRewardWindow", "GoldCoinsInGameEventRewardWindow",
                                             "GreenGiftInGameEventRewardWindow", "RedGiftInGameEventRewardWindow",
                                             "BoosterInGameEventRewardWindow"});
  testing::RegisterPartStandIns(registry, {"GoldCoinsPanel"});
  testing::ExpectCleanLayouts(registry, {"UI/RankPointsInGameEventRewardWindow", "UI/GoldCoinsInGameEventRewardWindow",
                                         "UI/GreenGiftInGameEventRewardWindow", "UI/RedGiftInGameEventRewardWindow",
                                         "UI/BoosterInGameEventRewardWindow"});
}

}  // namespace
}  // namespace Game
