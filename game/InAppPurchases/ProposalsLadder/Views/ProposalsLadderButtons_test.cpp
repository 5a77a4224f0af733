// The ladder's buttons and the in-level creator: the count-down from the ladder's time left, the button
// window placed and moved by the bundles' detector, closed as levels end, and the ladder window asked for
// by itself once per activation, after the roulette window when that is open.
#include "game/InAppPurchases/ProposalsLadder/Views/ProposalsLadderButtons.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "framework/Scripts/Utils/RoutineProvider.h"
#include "game/InAppPurchases/ProposalsLadder/Views/LadderButtonWindows.h"
#include "game/InAppPurchases/ProposalsLadder/Views/LadderTemplateTypes.h"
#include "game/InAppPurchases/ProposalsLadder/Views/OpenProposalsLadderButtonWindowLevelCreator.h"
#include "game/InAppPurchases/ProposalsLadder/Views/ProposalsLadderWindow.h"
#include "game/InAppPurchases/ProposalsLadder/Views/ProposalsLadderWindowOpener.h"
#include "game/InAppPurchases/ProposalsLadder/Views/testing/LadderViewsWorld.h"
#include "game/Shared/Views/testing/WindowTestApp.h"

namespace Game::InAppPurchases {
namespace {

using ::testing::ElementsAre;

// A placement detector that answers what the test sets.
class SetLadderPlacement final : public OpenBundleButtonPlacementDetector {
 public:
  // The base receives a null first argument, which is enough here because the override below
  // answers without calling the base.
  SetLadderPlacement()
      : OpenBundleButtonPlacementDetector(nullptr, std::make_shared<OpenBundleButtonPlacementSettings>()) {}
  std::optional<ChosenPlacement> GetPlacementOnLevel() const override { return placement; }
  std::optional<ChosenPlacement> placement = ChosenPlacement{{430, 720}, Corner::UpperRight};
};

// The real windows of the button, with the level's and the level end's windows set by the test.
class LevelWindowsDouble final : public ILadderButtonWindows {
 public:
  explicit LevelWindowsDouble(std::shared_ptr<LadderButtonWindows> real) : real_(std::move(real)) {}
  std::vector<ProposalsLadderButtonWindow*> ButtonWindows() override { return real_->ButtonWindows(); }
  ProposalsLadderButtonWindow& CreateButtonWindow() override { return real_->CreateButtonWindow(); }
  bool IsLevelOrHomeWindowOpen() override { return levelShown; }
  bool IsLevelEndWindowOpen() override { return levelEnded; }
  bool IsRouletteWindowOpen() override { return real_->IsRouletteWindowOpen(); }
  bool levelShown = true;
  bool levelEnded = false;

 private:
  std::shared_ptr<LadderButtonWindows> real_;
};

// Member order matters: app comes first because world, windows and creator resolve services from
// its container, and creator comes after the detector, windows, settings and routines it is built
// from. The constructor then registers the templates, adds the bindings and only at the end
// initializes the creator.
class LadderButtonsTest : public ::testing::Test {
 protected:
  LadderButtonsTest() {
    RegisterLadderTemplates(app.Components());
    engine::DiContainer& c = app.Container();
    // The button window's Inject takes a controller and an events tracker; both are bound before
    // any test can cause a window to be built.
    c.Bind<IProposalsLaddersController>().FromInstance(world.state);
    c.Bind<Corvath::Utils::IApplicationEventsTracker>().FromInstance(events);
    settings->LadderProposalButtonIcon = "LadderButtonIcon";
    // Each request for the ladder window leaves one "show" in the trace, so its length tells how
    // often the creator asked.
    app.Subscribe<ShowProposalLadderWindow>([this] { trace.push_back("show"); });
    creator->Initialize();
  }
  // The list leaves out closing windows, so null means that the button was never made or is
  // already on its way out.
  ProposalsLadderButtonWindow* Button() {
    const auto open = windows->ButtonWindows();
    return open.empty() ? nullptr : open.front();
  }
  // Dereferences Button() unchecked, so a test has to assert that the button is open first.
  std::string Timer() {
    return Button()->GetTransform().Find("Button/Timer")->GetGameObject().GetComponent<engine::Text>()->GetText();
  }

  Game::testing::WindowTestApp app{"UI/ProposalsLadderButtonWindow", "UI/ProposalsLadderWindow",
                                   "UI/PurchaseProgressWindow"};
  testing::LadderViewsWorld world{app.Container().Resolve<engine::SignalBus>(),
                                  app.Container().Resolve<Corvath::Ui::UiBuilder>()};
  std::shared_ptr<Ads::testing::TestApplicationEvents> events = std::make_shared<Ads::testing::TestApplicationEvents>();
  std::shared_ptr<testing::SettableRoulette> roulette = std::make_shared<testing::SettableRoulette>();
  // Wraps the real windows around the same roulette object the fixture holds, so setting
  // roulette->open in a test changes what the creator sees.
  std::shared_ptr<LevelWindowsDouble> windows = std::make_shared<LevelWindowsDouble>(
      std::make_shared<LadderButtonWindows>(app.Container().Resolve<Corvath::Ui::UiBuilder>(),
                                            std::vector<std::shared_ptr<IRouletteWindowState>>{roulette}));
  std::shared_ptr<SetLadderPlacement> detector = std::make_shared<SetLadderPlacement>();
  std::shared_ptr<ProposalsLaddersSettings> settings = std::make_shared<ProposalsLaddersSettings>();
  Corvath::Utils::RoutineProvider& routinesHolder =
      engine::GameObject::Create("routines").AddComponent<Corvath::Utils::RoutineProvider>();
  // Aliases an empty shared_ptr, giving a non-null pointer that owns nothing; the game object
  // keeps ownership of the component.
  std::shared_ptr<Corvath::Utils::IRoutineProvider> routines{std::shared_ptr<void>(), &routinesHolder};
  std::shared_ptr<OpenProposalsLadderButtonWindowLevelCreator> creator =
      std::make_shared<OpenProposalsLadderButtonWindowLevelCreator>(app.Container().Resolve<engine::SignalBus>(),
                                                                    detector, world.state, windows, settings, routines);
  std::vector<std::string> trace;
};

TEST_F(LadderButtonsTest, ALevelStartPlacesTheButtonAndAsksForTheLadderOnceAndARestartMovesIt) {
  app.Signals().Fire<LevelStarted>();
  // The opening delay is 0.15 seconds: after 0.1 nothing may exist yet, and the next 0.1 brings
  // the total to 0.2, past the delay.
  app.Engine().Seconds(0.1);
  EXPECT_EQ(Button(), nullptr);
  app.Engine().Seconds(0.1);
  ASSERT_NE(Button(), nullptr);
  EXPECT_TRUE(Button()->IsButtonShown());
  EXPECT_EQ(Button()->ButtonPosition(), (engine::Vector2{430, 720}));
  EXPECT_THAT(trace, ElementsAre("show"));
  EXPECT_TRUE(world.state->ProposalsLadderSave().IsWindowShown);

  detector->placement = ChosenPlacement{{-430, -720}, Corner::LowerLeft};
  // No time is stepped before the next check, so the move has to happen while the signal is being
  // handled, without the opening delay.
  app.Signals().Fire<LevelRestarted>();
  EXPECT_EQ(Button()->ButtonPosition(), (engine::Vector2{-430, -720})) << "at once";
  // One window in the list shows that the restart moved the existing button instead of adding
  // another.
  EXPECT_EQ(windows->ButtonWindows().size(), 1u);
  app.Signals().Fire<LevelStarted>();
  // Twice the opening delay, so a second request would have reached the trace by now.
  app.Engine().Seconds(0.3);
  EXPECT_THAT(trace, ElementsAre("show")) << "once per activation";
  app.Signals().Fire<LevelCompleting>();
  app.Engine().Seconds(1);
  EXPECT_EQ(Button(), nullptr);
}

TEST_F(LadderButtonsTest, WhileTheRouletteIsOpenTheLadderIsAskedForOnlyOnceItHasGone) {
  roulette->open = true;
  app.Signals().Fire<LevelStarted>();
  // Well past the 0.15 second delay, so an empty trace means the request is held back and not just
  // late.
  app.Engine().Seconds(0.5);
  EXPECT_TRUE(trace.empty());
  // The signal announces the closing while roulette->open stays true, so after the delay the
  // creator still has to wait for the window's own state.
  app.Signals().Fire(CloseRouletteWindow{1});
  app.Engine().Seconds(0.2);
  EXPECT_TRUE(trace.empty()) << "the closing roulette window is still on screen";
  roulette->open = false;
  // A single frame is enough once the state changes, as the delay has already run out in the 0.2
  // seconds before.
  app.Engine().Frame();
  EXPECT_THAT(trace, ElementsAre("show"));
  // The ladder has been asked for already, so another roulette closing must leave the trace at one
  // entry.
  app.Signals().Fire(CloseRouletteWindow{2});
  app.Engine().Seconds(0.2);
  EXPECT_THAT(trace, ElementsAre("show"));
}

TEST_F(LadderButtonsTest, ABlockingWindowOrAnInactiveLadderAsksForNothing) {
  // Blocking holds back only the request for the ladder window; the button is still placed.
  world.state->blocked = true;
  app.Signals().Fire<LevelStarted>();
  app.Engine().Seconds(0.3);
  EXPECT_TRUE(trace.empty());
  EXPECT_NE(Button(), nullptr) << "the button is there all the same";
  // Lifted again so that the inactive ladder alone accounts for the missing request below.
  world.state->blocked = false;
  world.state->active = false;
  app.Signals().Fire<SwitchingToHome>();
  app.Engine().Seconds(0.3);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(Button(), nullptr) << "an inactive ladder closes the button";
}

TEST_F(LadderButtonsTest, AnActivationOverALevelEndClosesTheButton) {
  app.Signals().Fire<LevelStarted>();
  app.Engine().Seconds(0.3);
  ASSERT_NE(Button(), nullptr);
  // Set before the activation is fired, so the creator finds a level-end window open when it
  // handles the signal and has to remove the button made at the level start.
  windows->levelEnded = true;
  app.Signals().Fire(ProposalsLadderActivated{1000});
  app.Engine().Seconds(1);
  EXPECT_EQ(Button(), nullptr);
}

TEST_F(LadderButtonsTest, TheButtonCountsTheTimeLeftDownAndRereadsItOnReturn) {
  // One day, one hour and 30 seconds: after 0.3 seconds about 29 seconds of the last minute
  // remain, so the label still reads 01:01:00.
  world.state->secondsLeft = 90030;
  app.Signals().Fire<LevelStarted>();
  app.Engine().Seconds(0.3);
  ASSERT_NE(Button(), nullptr);
  EXPECT_EQ(Timer(), "01:01:00") << "a day and more: days, hours and minutes";
  // Changing the source alone does not touch the label; the new value is picked up by the resume
  // two lines below.
  world.state->secondsLeft = 3599;
  events->Pause(true);
  events->Pause(false);
  app.Engine().Frame();
  // The prefix accepts 3590 to 3599 seconds, leaving room for the frames that pass before the
  // check.
  EXPECT_THAT(Timer(), ::testing::StartsWith("00:59:5"));
  app.Engine().Seconds(2);
  EXPECT_THAT(Timer(), ::testing::StartsWith("00:59:5")) << "it counts down";
  // From 3599, a little over two seconds of frames leave about 3597.
  EXPECT_LT(Button()->TimerValue(), 3598);
  // A negative reading makes the face's SetupTime return true on resume, which runs the window's
  // Close callback.
  world.state->secondsLeft = -5;
  events->Pause(true);
  events->Pause(false);
  app.Engine().Seconds(1);
  EXPECT_EQ(Button(), nullptr) << "a time out closes the window";
}

// The controller brings an open ladder window to the front instead of opening a second one.
TEST_F(LadderButtonsTest, TheOpenerBringsAnOpenLadderWindowToTheFront) {
  // The ladder window's Inject needs these services too; the fixture binds only what the button
  // window uses.
  app.Container().Bind<ProposalsLaddersSettings>().FromInstance(settings);
  app.Container().Bind<InAppPurchasesSaver>().FromInstance(world.saver);
  app.Container().Bind<IIapStore>().FromInstance(world.store);
  app.Container().Bind<Corvath::Ads::IAdvertiser>().FromInstance(world.advertiser);
  app.Container().Bind<LadderProposalCollection>().FromInstance(world.collection);
  ProposalsLadderWindowOpener opener(app.Container().Resolve<Corvath::Ui::UiBuilder>());
  EXPECT_FALSE(opener.BringOpenWindowToFront());
  auto& ladder = app.Windows().CreateWindow<ProposalsLadderWindow>(Corvath::Ui::UiRootType::Global);
  // Created later on the same root, the progress window becomes the last sibling, so the ladder
  // window is not in front when the opener is called.
  app.Windows().CreateWindow<PurchaseProgressWindow>(Corvath::Ui::UiRootType::Global);
  app.Engine().Frame();
  // Held by reference, so the last check sees the new order without fetching the children again.
  const auto& siblings = ladder.GetTransform().Parent()->Children();
  EXPECT_NE(siblings.back(), &ladder.GetTransform());
  EXPECT_TRUE(opener.BringOpenWindowToFront());
  EXPECT_EQ(siblings.back(), &ladder.GetTransform());
}

}  // namespace
}  // namespace Game::InAppPurchases
