// The heads-up window of time-attack play as the level start opens it.

#include "game/TimeAttack/Views/TimeAttackProgressWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "framework/Shared/Ui/testing/LayoutCheck.h"
#include "game/Challenges/Views/ChallengeTemplates.h"
#include "game/Challenges/Views/ChallengeWindows.h"
#include "game/Challenges/Views/ChallengesProgressWindow.h"
#include "game/Shared/LevelFlow/LevelLoopCommands.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/testing/LayoutTypes.h"
#include "game/Shared/Views/testing/WindowTestApp.h"
#include "game/Shared/testing/ShellDoubles.h"
#include "game/Shared/testing/TestLevelParts.h"
#include "game/TimeAttack/Views/TimeAttackTemplateTypes.h"
#include "game/TimeAttack/Views/TimeAttackWindows.h"

namespace Game {
namespace {

// An empty component registered under the names of parts whose services this test does not
// provide.
class TimeAttackHudStandIn final : public engine::Component {};

// Counts the mode's own window being asked for.
class CountedModeParts final : public IModeLevelParts {
 public:
  // The counter is held by reference and belongs to the fixture, so it must outlive this object.
  explicit CountedModeParts(int& opened) : opened_(opened) {}
  void OpenProgressWindow(Corvath::Ui::UiBuilder&) override { ++opened_; }
  void FindLevelView() override {}
  // Reports the restart as done at once, so a caller waiting for the callback is not left hanging.
  void RestartLevel(std::function<void()> restarted) override { restarted(); }
  void OpenPauseWindow(Corvath::Ui::UiBuilder&) override {}

 private:
  int& opened_;
};

// The sort boosters, the restart and the coin counter need the sort mode's and the wallet's services; their layout is the
// template's own.
constexpr const char* kLevelServiceParts[] = {"SortGameWindowButtonsProvider", "UndoView", "AdditionalBottleView",
                                              "ColorHintButton", "RemindedButton", "CurrencyIndicator",
                                              "CoinsPanelOpenShopButton", "ShopReminder", "RestartButton"};

// Builds the application that a level start needs: both window templates, the signals of the
// level's course and the providers that decide which progress window opens. The test double of the
// challenges selects the challenge, while modeWindows_ counts requests for the sort mode's own
// window.
class TimeAttackProgressWindowTest : public ::testing::Test {
 protected:
  TimeAttackProgressWindowTest() {
    RegisterChallengeTemplates(app_.Components());
    RegisterTimeAttackTemplates(app_.Components());
    // One type serves under every listed name, since the template looks its parts up by name.
    for (const char* part : kLevelServiceParts) app_.Components().Register<TimeAttackHudStandIn>(part);
    for (auto declare : {&testing::WindowTestApp::Declare<SwitchingToHome>, &testing::WindowTestApp::Declare<LevelStarted>,
                         &testing::WindowTestApp::Declare<LevelStarting>, &testing::WindowTestApp::Declare<LevelRestarted>,
                         &testing::WindowTestApp::Declare<LevelCompleting>,
                         &testing::WindowTestApp::Declare<LevelFailing>}) {
      (app_.*declare)();
    }
    // Registered for the sort mode, which the tests play, so a wrong choice of window shows up as
    // a count above 0.
    modes_->Register(GameMode::Sort, std::make_shared<CountedModeParts>(modeWindows_));
    engine::DiContainer& c = app_.Container();
    c.Bind<ILevelProvider>().FromInstance(levels_);
    c.Bind<ModeLevelParts>().FromInstance(modes_);
    c.Bind<IChallengesLevelProvider>().FromInstance(challenges_);
    c.Bind<IChallengeWindows>().To<ChallengeWindows>().AsSingle();
    c.Bind<ITimeAttackWindows>().To<TimeAttackWindows>().AsSingle();
    levels_->mode = GameMode::Sort;
  }

  // Runs the real command through the container, so its dependencies come from the bindings above,
  // and then gives the new window a frame.
  void CreateGameWindow() {
    app_.Container().Instantiate<Game::CreateGameWindow>()->Execute();
    app_.Engine().Frame();
  }
  // Counts by dynamic_cast over the open windows, so a duplicate shows as 2, which a plain search
  // for one window would miss.
  template <class T>
  int Open() {
    int count = 0;
    for (Corvath::Ui::Window* window : app_.Windows().CurrentWindows()) count += dynamic_cast<T*>(window) != nullptr;
    return count;
  }
  TimeAttackProgressWindow* Window() { return app_.Windows().FindWindow<TimeAttackProgressWindow>(); }

  testing::WindowTestApp app_{"UI/TimeAttackProgressWindow", "UI/ChallengesProgressWindow"};
  std::shared_ptr<testing::TestLevelProvider> levels_ = std::make_shared<testing::TestLevelProvider>();
  std::shared_ptr<ModeLevelParts> modes_ = std::make_shared<ModeLevelParts>();
  std::shared_ptr<testing::TestChallenges> challenges_ = std::make_shared<testing::TestChallenges>();
  int modeWindows_ = 0;
};

// The time attack's window stands in place of the sort mode's and of the challenge window, once however often
// the level starts or revives; another challenge keeps the challenge window.
TEST_F(TimeAttackProgressWindowTest, TheLevelStartOpensTheTimeAttackWindowInPlaceOfTheOthersOnce) {
  struct Row {
    const char* name;
    ChallengeLevelInfo challenge;
    int timeAttackWindows;
    int challengeWindows;
  };
  // Both rows play in the sort mode, so the choice has to come from the challenge and not from the
  // mode. The first expects one time-attack window and no challenge window, the second the
  // reverse.
  const std::vector<Row> rows = {{"time attack", {0, 1, true, GameMode::Sort}, 1, 0},
                                 {"sort challenge", {1, 4, false, GameMode::Sort}, 0, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The previous row's windows are closed first, or they would be counted in this row too.
    for (Corvath::Ui::Window* window : app_.Windows().CurrentWindows()) window->Close();
    app_.Engine().Frame();
    challenges_->Start(row.challenge);
    CreateGameWindow();
    // The repeated call stands for a level starting again or reviving: the counts must stay at 1
    // and 0, not become 2.
    CreateGameWindow();
    EXPECT_EQ(modeWindows_, 0);
    EXPECT_EQ(Open<TimeAttackProgressWindow>(), row.timeAttackWindows);
    EXPECT_EQ(Open<ChallengesProgressWindow>(), row.challengeWindows);
  }
}

// The heads-up parts fade out as the level ends and back in as it restarts or the next starts; going home
// closes the window.
TEST_F(TimeAttackProgressWindowTest, FadesOutAtTheLevelsEndAndInAtItsStartAndClosesGoingHome) {
  challenges_->Start({0, 1, true, GameMode::Sort});
  CreateGameWindow();
  ASSERT_NE(Window(), nullptr);
  // The fade is read from the alpha of the canvas group on the window's own object.
  auto* group = Window()->GetGameObject().GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  // One second is long enough for a fade to finish, so the alphas are compared at their end values
  // of 0 and 1 and not on the way.
  const auto settle = [this] { app_.Engine().Seconds(1.0); };
  settle();
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  // Each pair leaves and re-enters the level in one way: failing and restarting, then completing
  // and starting the next. The same window serves both, so the second pair also shows that the
  // first left it able to fade again.
  for (const auto& [fadeOut, fadeIn] : std::vector<std::pair<std::function<void()>, std::function<void()>>>{
           {[this] { app_.Signals().Fire<LevelFailing>(); }, [this] { app_.Signals().Fire<LevelRestarted>(); }},
           {[this] { app_.Signals().Fire<LevelCompleting>(); }, [this] { app_.Signals().Fire<LevelStarting>(); }}}) {
    fadeOut();
    settle();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    fadeIn();
    settle();
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  }
  // Unlike the level's end, which just hides the parts, going home must remove the window itself.
  app_.Signals().Fire<SwitchingToHome>();
  settle();
  EXPECT_EQ(Window(), nullptr);
}

// Every part of the window starts against the level's services, so each stands in: the layout is the template's.
TEST(TimeAttackProgressWindowLayoutTest, LaysOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  engine::UiTemplateTypes::Register(registry);
  Corvath::Ui::UiTemplateTypes::RegisterFrameworkTypes(registry);
  Corvath::Ui::RegisterUiComponents(registry);
  testing::RegisterWindowStandIns(registry, {"TimeAttackProgressWindow"});
  testing::RegisterPartStandIns(registry, {"AlphaWindowFader", "LevelNumber", "PauseButton", "BumpAnimation"});
  for (const char* part : kLevelServiceParts) registry.Register<testing::LayoutStandIn>(part);
  testing::ExpectCleanLayouts(registry, {"UI/TimeAttackProgressWindow"});
}

}  // namespace
}  // namespace Game
