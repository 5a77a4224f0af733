#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/Shared/Ui/testing/LayoutCheck.h"
#include "game/InGameEvents/Rewards/InGameEventRewards.h"
#include "game/InGameEvents/Views/InGameEventRewardViews.h"
#include "game/InGameEvents/Views/InGameEventRewardWindows.h"
#include "game/InGameEvents/Views/InGameEventsTemplateTypes.h"
#include "game/Shared/Views/testing/LayoutTypes.h"
#include "game/Shared/Views/testing/WindowTestApp.h"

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

// The booster applier over the real windows: the gift is claimed first, and a kind with a view shows it.
class BoosterRewardWindowTest : public ::testing::Test {
 protected:
  BoosterRewardWindowTest() {
    RegisterInGameEventsTemplates(app_.Components());
    auto views = std::make_shared<GiftViewsVariants>();
    // ShapesHint is the sole kind with a view, so another kind such as SortUndo takes the path
    // that closes at once.
    views->giftViews = {{GiftType::ShapesHint, "UI/GiftViews/ShapesHint"}};
    app_.Container().Bind<GiftViewsVariants>().FromInstance(views);
    app_.Declare<ClaimGift>();
    app_.Declare<BlockInput>();
    app_.Declare<ResumeInput>();
    app_.Declare<EnableButtons>();
    app_.Trace<ClaimGift>("ClaimGift");
    app_.Trace<BlockInput>("BlockInput");
    app_.Trace<ResumeInput>("ResumeInput");
    app_.Trace<EnableButtons>("EnableButtons");
  }

  // Declared before `booster_`, whose initializer resolves from this container. Both exist before
  // the constructor body runs, so the bindings made there only need to be in place by the time a
  // window is created.
  testing::WindowTestApp app_{{"UI/BoosterInGameEventRewardWindow", "UI/GiftViews/ShapesHint"}};
  BoosterInGameEventReward booster_{
      std::make_shared<InGameEventRewardWindows>(app_.Container().Resolve<Corvath::Ui::UiBuilder>()),
      app_.Container().Resolve<engine::SignalBus>()};
};

TEST_F(BoosterRewardWindowTest, AKindWithoutAViewIsGrantedAndItsWindowClosesAtOnce) {
  booster_.ApplyPlayerReward(2, GiftType::SortUndo);
  // Gives the window time to start, find no view and finish closing.
  app_.Engine().Seconds(1);
  EXPECT_EQ(app_.Windows().FindWindow<BoosterInGameEventRewardWindow>(), nullptr);
  // One ClaimGift although the amount is 2: the amount does not multiply the signal. BlockInput
  // before ResumeInput proves that the window closed after its start, not before.
  EXPECT_THAT(app_.trace, ::testing::ElementsAre("ClaimGift", "BlockInput", "ResumeInput", "EnableButtons"));
}

TEST_F(BoosterRewardWindowTest, AKindWithAViewShowsItUntilTheButtonCloses) {
  // No kind is passed; the view expected below requires the default to be one that has a view.
  booster_.ApplyPlayerReward(1);
  app_.Engine().Seconds(1);
  auto* window = app_.Windows().FindWindow<BoosterInGameEventRewardWindow>();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->BoosterView(), nullptr);
  // The view has to hang under the template's own "Booster" object, which proves that
  // `boosterParent` was resolved.
  EXPECT_EQ(window->BoosterView()->GetTransform().Parent()->GetGameObject().Name(), "Booster");
  app_.Press(*window, "Panel/OkButton");
  app_.Engine().Seconds(1);
  EXPECT_EQ(app_.Windows().FindWindow<BoosterInGameEventRewardWindow>(), nullptr);
  // The same four signals as without a view; here the last two come from the button press.
  EXPECT_THAT(app_.trace, ::testing::ElementsAre("ClaimGift", "BlockInput", "ResumeInput", "EnableButtons"));
}

}  // namespace
}  // namespace Game
