// The heads-up window of challenge play as the level start opens it.

#include "game/Challenges/Views/ChallengesProgressWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "game/Challenges/Views/ChallengeTemplates.h"
#include "game/Challenges/Views/ChallengeWindows.h"
#include "game/Shared/LevelFlow/LevelLoopCommands.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/testing/WindowTestApp.h"
#include "game/Shared/testing/ShellDoubles.h"
#include "game/Shared/testing/TestLevelParts.h"

namespace Game {
namespace {

// Has no behaviour of its own; it gives the component names registered below a type to be created
// as.
class StandIn final : public engine::Component {};

// Records which mode was asked for its own window.
class TestModeParts final : public IModeLevelParts {
 public:
  explicit TestModeParts(std::vector<std::string>& opened, std::string name) : opened_(opened), name_(name) {}
  void OpenProgressWindow(Corvath::Ui::UiBuilder&) override { opened_.push_back(name_); }
  void FindLevelView() override {}
  // Calls back at once, within the call, so no frame has to pass for a restart.
  void RestartLevel(std::function<void()> restarted) override { restarted(); }
  void OpenPauseWindow(Corvath::Ui::UiBuilder&) override {}

 private:
  // Refers to the fixture's list, so a test can clear it between rows and read what was recorded
  // since.
  std::vector<std::string>& opened_;
  std::string name_;
};

class ChallengesProgressWindowTest : public ::testing::Test {
 protected:
  ChallengesProgressWindowTest() {
    RegisterChallengeTemplates(app_.Components());
    // The sort boosters' views need the sort mode's services; their layout is the template's own.
    for (const char* part : {"SortGameWindowButtonsProvider", "UndoView", "AdditionalBottleView", "ColorHintButton",
                             "RemindedButton"}) {
      app_.Components().Register<StandIn>(part);
    }
    app_.Declare<SwitchingToHome>();
    app_.Declare<LevelStarted>();
    app_.Declare<LevelStarting>();
    app_.Declare<LevelRestarted>();
    app_.Declare<LevelCompleting>();
    app_.Declare<LevelFailing>();
    // Both modes record into one list under their own names, so a test sees which mode was asked
    // and how many times.
    modes_->Register(GameMode::Sort, std::make_shared<TestModeParts>(modeWindows_, "Sort"));
    modes_->Register(GameMode::Mordane, std::make_shared<TestModeParts>(modeWindows_, "Mordane"));
    engine::DiContainer& c = app_.Container();
    c.Bind<ILevelProvider>().FromInstance(levels_);
    c.Bind<ModeLevelParts>().FromInstance(modes_);
    c.Bind<IChallengesLevelProvider>().FromInstance(challenges_);
    // The real windows class is bound over test doubles, so its check for a window that is already
    // open takes part in these tests.
    c.Bind<IChallengeWindows>().To<ChallengeWindows>().AsSingle();
  }

  void CreateGameWindow() {
    auto command = app_.Container().Instantiate<Game::CreateGameWindow>();
    command->Execute();
    // Gives the engine a frame to process the new window before a test looks at it.
    app_.Engine().Frame();
  }
  ChallengesProgressWindow* Window() { return app_.Windows().FindWindow<ChallengesProgressWindow>(); }
  int OpenChallengeWindows() {
    // Counting matters here: FindWindow returns a single window and would hide a second one
    // stacked on the first.
    int count = 0;
    for (Corvath::Ui::Window* window : app_.Windows().CurrentWindows()) {
      if (dynamic_cast<ChallengesProgressWindow*>(window) != nullptr) ++count;
    }
    return count;
  }

  testing::WindowTestApp app_{"UI/ChallengesProgressWindow"};
  std::shared_ptr<testing::TestLevelProvider> levels_ = std::make_shared<testing::TestLevelProvider>();
  std::shared_ptr<ModeLevelParts> modes_ = std::make_shared<ModeLevelParts>();
  std::shared_ptr<testing::TestChallenges> challenges_ = std::make_shared<testing::TestChallenges>();
  std::vector<std::string> modeWindows_;
};

// The challenge window stands in place of the mode's own during a challenge; the time attack and plain
// levels keep the mode's.
TEST_F(ChallengesProgressWindowTest, TheLevelStartOpensTheChallengeWindowInPlaceOfTheModesOnce) {
  struct Row {
    const char* name;
    std::optional<ChallengeLevelInfo> challenge;
    GameMode mode;
    std::vector<std::string> modeWindows;
    int challengeWindows;
  };
  const std::vector<Row> rows = {
      {"plain sort level", std::nullopt, GameMode::Sort, {"Sort"}, 0},
      {"sort challenge", ChallengeLevelInfo{1, 4, false, GameMode::Sort}, GameMode::Sort, {}, 1},
      {"shapes challenge", ChallengeLevelInfo{2, 3, false, GameMode::Mordane}, GameMode::Mordane, {}, 1},
      {"time attack", ChallengeLevelInfo{0, 1, true, GameMode::Sort}, GameMode::Sort, {"Sort"}, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A window left from the previous row would be found and kept by OpenProgressWindow, and the
    // time-attack row after the shapes one would count 1 instead of 0. The frame after it lets the
    // closing take effect.
    if (ChallengesProgressWindow* open = Window()) open->Close();
    app_.Engine().Frame();
    modeWindows_.clear();
    challenges_->active = row.challenge.has_value();
    challenges_->challenge = row.challenge;
    levels_->mode = row.mode;
    CreateGameWindow();
    CreateGameWindow();  // a revive while the window is open
    // The double records each of the two calls, so a plain sort level gives 2 * 1 = 2 entries and
    // a challenge gives 2 * 0 = 0. The challenge window has its own guard, so two calls still
    // leave one.
    EXPECT_EQ(modeWindows_.size(), 2 * row.modeWindows.size());
    EXPECT_EQ(OpenChallengeWindows(), row.challengeWindows);
  }
}

TEST_F(ChallengesProgressWindowTest, TheSortBoostersShowOnlyInASortChallenge) {
  struct Row {
    const char* name;
    ChallengeLevelInfo challenge;
    bool boosters;
  };
  const std::vector<Row> rows = {{"sort challenge", {1, 4, false, GameMode::Sort}, true},
                                 {"shapes challenge", {2, 3, false, GameMode::Mordane}, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row needs a new window, because ChallengeModeButtons decides its objects' state in
    // Start and does not follow a later change of challenge.
    if (ChallengesProgressWindow* open = Window()) open->Close();
    app_.Engine().Frame();
    // The challenge has to be running before the window opens, since the buttons read it when they
    // start.
    challenges_->Start(row.challenge);
    CreateGameWindow();
    ASSERT_NE(Window(), nullptr);
    // The object must be found in both rows, as the shapes challenge only deactivates it.
    // ActiveSelf then reads its own flag, which is the one the buttons set.
    engine::Transform* boosters = Window()->GetTransform().Find("Safe/SortBoosters");
    ASSERT_NE(boosters, nullptr);
    EXPECT_EQ(boosters->GetGameObject().ActiveSelf(), row.boosters);
  }
  // These cases are checked on the rule directly, because a plain level or a time attack opens the
  // mode's window and has no challenge window to look into.
  EXPECT_FALSE(ChallengeModeButtons::Shown(std::nullopt, GameMode::Sort));
  EXPECT_FALSE(ChallengeModeButtons::Shown(ChallengeLevelInfo{0, 1, true, GameMode::Sort}, GameMode::Sort));
}

// The window fades out as the level ends and back in as it restarts or the next starts.
TEST_F(ChallengesProgressWindowTest, FadesOutAtTheLevelsEndAndInAtItsStart) {
  challenges_->Start({1, 4, false, GameMode::Sort});
  CreateGameWindow();
  ASSERT_NE(Window(), nullptr);
  auto* group = Window()->GetGameObject().GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  // One simulated second lets a fade finish, so alpha can be compared with exactly 0 or 1.
  const auto settle = [this] { app_.Engine().Seconds(1.0); };
  settle();
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  // Each pair ends with the window fully visible again, so the second starts from the same state
  // as the first. They cover failing then restarting, and completing then starting the next level.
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
}

}  // namespace
}  // namespace Game
