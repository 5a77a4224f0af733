/*
 * Drives the revive window through its real template, with a test advertiser choosing each ad's
 * outcome. Fired signals are written to the app's trace, so a test can compare what happened with
 * a list of short names. The clock is a real component reached through its provider, which lets
 * the tests see whether the window holds or releases it. A separate test at the end checks the
 * layout with no flow behind it.
 */
#include "game/ShapesGame/Views/OfferReviveWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/testing/TestAdDoubles.h"
#include "engine/objects/GameObject.h"
#include "framework/Scripts/Context/BindProvider.h"
#include "framework/Scripts/Context/SceneInjection.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/testing/LayoutCheck.h"
#include "game/Shared/Views/Windows/ShellWindows.h"
#include "game/Shared/Views/testing/WindowTestApp.h"
#include "game/Shared/testing/ShellDoubles.h"
#include "game/ShapesGame/Views/ShapesHudTemplateTypes.h"

namespace Game::Shapes {
namespace {

using Corvath::Ads::AdResult;

class OfferReviveWindowTest : public ::testing::Test {
 protected:
  // Types, signals and bindings are all in place before a test opens the window, because opening
  // it builds the template and injects these services. The closing frame lets the clock component
  // start first.
  OfferReviveWindowTest() {
    RegisterShapesHudTypes(app.Components());
    app.Declare<Revive>();
    app.Declare<ReviveOffered>();
    app.Trace<Revive>("revive");
    app.Trace<ReviveOffered>("offered");
    engine::DiContainer& container = app.Container();
    container.Bind<Corvath::Ads::IAdvertiser>().FromInstance(ads);
    container.Bind<ILevelProvider>().FromInstance(levels);
    Corvath::Core::BindProvider<LevelTimeProvider>(container);
    clock = &Corvath::Core::AddInjectedComponent<LevelTimeProvider>(engine::GameObject::Create("Clock"));
    app.Engine().Frame();
  }

  // Looks the animation up by its path in the template; the result is dereferenced unchecked, so a
  // renamed button or a removed animation crashes the test instead of failing an expectation.
  BumpAnimation& Bump(const OfferReviveWindow& window) const {
    return *window.GetTransform().Find("Panel/ReviveButton")->GetGameObject().GetComponent<BumpAnimation>();
  }

  testing::WindowTestApp app{"UI/OfferReviveWindow"};
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> ads = std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  std::shared_ptr<Game::testing::TestLevelProvider> levels = std::make_shared<Game::testing::TestLevelProvider>();
  LevelTimeProvider* clock = nullptr;
};

TEST_F(OfferReviveWindowTest, OpensWithTheModesPlacementAndTheLevelClockHeld) {
  OfferReviveWindow& window = app.Open<OfferReviveWindow>();
  EXPECT_EQ(window.Placement(), "LevelReviveMordane");
  EXPECT_TRUE(clock->IsPaused());
  EXPECT_TRUE(Bump(window).IsPlaying());
}

TEST_F(OfferReviveWindowTest, OnlyAWatchedAdRevivesResumesTheClockAndCloses) {
  struct Case {
    bool ready;
    AdResult result;
    bool revived;
    bool bumping;  // a refused ad plays the bump again; with no ad ready it stays held
  };
  // The first row sets Watched with no ad ready: the result must not matter, since no ad is
  // requested.
  for (const Case& c : std::vector<Case>{{false, AdResult::Watched, false, false},
                                         {true, AdResult::DisplayFailed, false, true},
                                         {true, AdResult::Watched, true, false}}) {
    // The rows share one app and one advertiser, so what the previous row recorded is dropped
    // first.
    app.trace.clear();
    ads->shownRewarded.clear();
    ads->rewardedReady = c.ready;
    ads->rewardedResult = c.result;
    OfferReviveWindow& window = app.Open<OfferReviveWindow>();
    app.Press(window, "Panel/ReviveButton");
    // The result arrives through a coroutine, so a frame passes before the outcome is checked.
    app.Engine().Frame();
    EXPECT_EQ(app.trace, c.revived ? std::vector<std::string>{"revive"} : std::vector<std::string>{});
    EXPECT_EQ(ads->shownRewarded, c.ready ? std::vector<std::string>{"LevelReviveMordane"} : std::vector<std::string>{});
    EXPECT_EQ(window.IsClosing(), c.revived);
    EXPECT_EQ(clock->IsPaused(), !c.revived);
    if (!c.revived) {
      EXPECT_EQ(Bump(window).IsPlaying(), c.bumping);
      window.Close();
    }
    // Gives the closed window time to go before the next row opens another.
    app.Engine().Seconds(1);
  }
}

TEST_F(OfferReviveWindowTest, GivingUpTwiceOffersTheEndOnceAndASecondPressDuringTheAdShowsNoSecondAd) {
  OfferReviveWindow& window = app.Open<OfferReviveWindow>();
  // The ad stays open until ReleaseRewarded, which keeps the first request pending while the
  // second press arrives.
  ads->holdRewarded = true;
  window.DoRevive();
  window.DoRevive();
  EXPECT_EQ(ads->shownRewarded.size(), 1u);
  // The ad ends unwatched, so no "revive" enters the trace and the window is still open for Next.
  ads->rewardedResult = AdResult::NULL_;
  ads->ReleaseRewarded();
  app.Engine().Frame();

  window.Next();
  window.Next();
  EXPECT_EQ(app.trace, std::vector<std::string>{"offered"});
  EXPECT_TRUE(window.IsClosing());
}

// The layout alone, with the window's flow replaced by an inert window.
TEST(OfferReviveWindowTemplateTest, LaysOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  engine::UiTemplateTypes::Register(registry);
  Corvath::Ui::UiTemplateTypes::RegisterFrameworkTypes(registry);
  RegisterShellWindows(registry);
  // The window's name maps to the plain framework window, so no service has to be bound for the
  // layout check.
  registry.Register<Corvath::Ui::Window>("OfferReviveWindow");
  for (const auto& screen : Corvath::Ui::testing::StandardLayoutScreens()) {
    EXPECT_THAT(Corvath::Ui::testing::CheckTemplateLayout("UI/OfferReviveWindow", registry, screen),
                ::testing::IsEmpty())
        << screen.Describe();
  }
}

}  // namespace
}  // namespace Game::Shapes
