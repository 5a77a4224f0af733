// The development hot keys over the real game in process, as a tester presses them: in a sort level
// Ctrl+Alt+R starts the level again, Ctrl+Alt+C completes it with its level-end window and Ctrl+Alt+F offers the
// revive; on the home screen
// and once the level has ended they only log.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/testing/GameRunSteps.h"
#include "engine/async/testing/LogCapture.h"
#include "engine/io/testing/TempDir.h"
#include "framework/Scripts/Context/AppContext.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/IGameStatusProvider.h"
#include "game/Shared/LevelProvider.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/GiftBox/GiftBoxWindow.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/Shared/Views/Windows/LevelCompletedWindow.h"
#include "game/Shared/Views/Windows/LevelFailedWindow.h"

namespace app {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class DebugToolsRun : public ::testing::Test {
 protected:
  void SetUp() override {
    overlay_.Write(
        "Configs/tutorials_config.json",
        R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": false, "isHomePageTutorialEnabled": false}})");
    host_ = std::make_unique<GameHost>(testing::RunOptions(data_.Path(), overlay_.Path()));
    host_->Engine().Scenes().LoadScene("Splash");
    testing::RunUntil(
        *host_, [this] { return HomeShown(); }, std::chrono::seconds(20));
    status_ = Container().Resolve<Game::IGameStatusProvider>();
    levels_ = Container().Resolve<Game::LevelProvider>();
  }
  void TearDown() override {
    testing::RunFrames(*host_, testing::kTestFps / 2);
    status_.reset();
    levels_.reset();
    host_.reset();
  }

  engine::DiContainer& Container() { return Corvath::Core::AppContext::Current()->Container(); }
  engine::SignalBus& Signals() { return *Container().Resolve<engine::SignalBus>(); }
  Corvath::Ui::UiBuilder& Windows() { return *Container().Resolve<Corvath::Ui::UiBuilder>(); }
  bool HomeShown() {
    if (Corvath::Core::AppContext::Current() == nullptr) return false;
    auto* home = Windows().FindWindow<Game::HomeWindow>();
    return home != nullptr && home->GetGameObject().ActiveSelf();
  }
  Game::GameState Status() { return status_->CurrentStatus()->State; }
  template <class T>
  bool IsOpen() {
    return Windows().FindWindow<T>() != nullptr;
  }

  // Ctrl and Alt held, the key pressed and released, then a few frames.
  void Press(const std::string& key) {
    engine::InputSink& keys = host_->Input().Sink();
    keys.KeyDown("ctrl");
    keys.KeyDown("alt");
    keys.KeyDown(key);
    keys.KeyUp(key);
    keys.KeyUp("alt");
    keys.KeyUp("ctrl");
    testing::RunFrames(*host_, 3);
  }
  // The level starts the log shows.
  static long Started(const engine::testing::LogCapture& log) {
    const std::vector<std::string> lines = log.Lines();
    return std::count(lines.begin(), lines.end(), "Game Status changed to <color=blue>LevelStarted</color>");
  }
  void PlaySortLevel() {
    if (const std::optional<engine::Vector2> entry = testing::WaitForSortModeEntry(*host_)) {
      testing::TapAt(*host_, *entry);
    }
    testing::RunUntil(
        *host_, [this] { return Status() == Game::GameState::LevelStarted; }, std::chrono::seconds(20));
  }

  engine::testing::TempDir data_;
  engine::testing::TempDir overlay_;
  std::unique_ptr<GameHost> host_;
  std::shared_ptr<Game::IGameStatusProvider> status_;
  std::shared_ptr<Game::LevelProvider> levels_;
};

TEST_F(DebugToolsRun, AtHomeTheLevelHotKeysLogAndChangeNothing) {
  const std::int32_t level = levels_->CurrentLevelNumber();
  const Game::GameState status = Status();
  engine::testing::LogCapture log(engine::LogLevel::Info);
  Press("c");
  Press("r");
  Press("f");
  testing::RunFrames(*host_, testing::kTestFps);

  EXPECT_EQ(Status(), status);
  EXPECT_TRUE(HomeShown());
  EXPECT_FALSE(IsOpen<Game::LevelCompletedWindow>());
  EXPECT_FALSE(IsOpen<Game::LevelFailedWindow>());
  EXPECT_EQ(levels_->CurrentLevelNumber(), level);
  EXPECT_EQ(Started(log), 0);
  const std::vector<std::string> lines = log.Lines();
  for (const char* key : {"C", "R", "F"}) {
    EXPECT_THAT(lines, Contains(HasSubstr(std::string("[HotKeyDebug] Ctrl+Alt+") + key +
                                          " ignored: no level is being played")));
  }
}

TEST_F(DebugToolsRun, InALevelRestartStartsItAgainAndCompleteOpensTheLevelEndWindowOnce) {
  PlaySortLevel();
  ASSERT_EQ(Status(), Game::GameState::LevelStarted);
  const std::int32_t level = levels_->CurrentLevelNumber();
  engine::testing::LogCapture restart(engine::LogLevel::Info);
  Press("r");
  testing::RunUntil(*host_, [&] { return Started(restart) == 1; });
  EXPECT_EQ(levels_->CurrentLevelNumber(), level);

  Press("c");
  // The level-end window of this level: the completed window, or the gift box that comes before it.
  testing::RunUntil(
      *host_, [this] { return IsOpen<Game::LevelCompletedWindow>() || IsOpen<Game::GiftBoxWindow>(); },
      std::chrono::seconds(10));
  EXPECT_EQ(Status(), Game::GameState::LevelCompleted);
  EXPECT_EQ(levels_->CurrentLevelNumber(), level + 1);

  // The level has ended: the keys change nothing more.
  engine::testing::LogCapture log(engine::LogLevel::Info);
  Press("c");
  Press("r");
  testing::RunFrames(*host_, testing::kTestFps);
  EXPECT_EQ(levels_->CurrentLevelNumber(), level + 1);
  EXPECT_EQ(Started(restart), 1);
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("[HotKeyDebug] Ctrl+Alt+R ignored: no level is being played")));
}

TEST_F(DebugToolsRun, InALevelFailOffersTheRevive) {
  PlaySortLevel();
  Press("f");
  testing::RunUntil(
      *host_, [this] { return IsOpen<Game::LevelFailedWindow>(); }, std::chrono::seconds(10));
  EXPECT_EQ(Status(), Game::GameState::ReviveOffered);
}

}  // namespace
}  // namespace app
