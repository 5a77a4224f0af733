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
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/Scripts/Context/AppContext.h"
#include "framework/Scripts/Context/LoadedScenes.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/debugpanel/DebugPanel.h"
#include "framework/debugpanel/IDebugPanelFactory.h"
#include "framework/debugpanel/testing/DebugPanelTestApp.h"
#include "game/Shared/Debug/ProgressDebugTools.h"
#include "game/Shared/IGameStatusProvider.h"
#include "game/Shared/LevelProvider.h"
#include "game/Shared/Rank/RankSave.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/GiftBox/GiftBoxWindow.h"
#include "game/Shared/Views/Helpers/MrecConfigsDebugPanel.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/Shared/Views/Windows/LevelCompletedWindow.h"
#include "game/Shared/Views/Windows/LevelFailedWindow.h"
#include "game/Shared/testing/StoredRecord.h"

namespace app {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Drives a real GameHost frame by frame. SetUp brings it to the home window, the tests act through
// input events, panel buttons and page paths, and then read the status, the windows, the log and
// the stored records. Both folders belong to the fixture, not to the host, so a test can end one
// run and start another on the same data.
class DebugToolsRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // Written before the host is made, because the host takes its overlay folder in its
    // constructor. With both tutorials off, the start tutorial does not stand between a new player
    // and the home screen.
    overlay_.Write(
        "Configs/tutorials_config.json",
        R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": false, "isHomePageTutorialEnabled": false}})");
    host_ = std::make_unique<GameHost>(testing::RunOptions(data_.Path(), overlay_.Path()));
    // The test runs the frames itself instead of calling GameHost::Run, so it has to load the
    // first scene as Run does.
    host_->Engine().Scenes().LoadScene("Splash");
    testing::RunUntil(
        *host_, [this] { return HomeShown(); }, std::chrono::seconds(20));
    // Resolved only after the wait: the container is reached through the current AppContext, which
    // HomeShown allows to be null during start-up.
    status_ = Container().Resolve<Game::IGameStatusProvider>();
    levels_ = Container().Resolve<Game::LevelProvider>();
  }
  // Also called by hand in the rank test to end a run halfway; it needs a live host, so a SetUp
  // must follow before the framework calls it again.
  void TearDown() override {
    testing::RunFrames(*host_, testing::kTestFps / 2);
    // The shared pointers are dropped before the host, so that they do not keep services alive
    // after the engine those services work with is gone.
    status_.reset();
    levels_.reset();
    host_.reset();
  }

  engine::DiContainer& Container() { return Corvath::Core::AppContext::Current()->Container(); }
  engine::SignalBus& Signals() { return *Container().Resolve<engine::SignalBus>(); }
  Corvath::Ui::UiBuilder& Windows() { return *Container().Resolve<Corvath::Ui::UiBuilder>(); }
  bool HomeShown() {
    // Checked first because Windows() goes through the current context without a null check of its
    // own.
    if (Corvath::Core::AppContext::Current() == nullptr) return false;
    auto* home = Windows().FindWindow<Game::HomeWindow>();
    // A home window that exists but is switched off does not count as shown.
    return home != nullptr && home->GetGameObject().ActiveSelf();
  }
  Game::GameState Status() { return status_->CurrentStatus()->State; }
  template <class T>
  bool IsOpen() {
    // Looks only at whether a window of this type is found, not whether it is active, unlike
    // HomeShown.
    return Windows().FindWindow<T>() != nullptr;
  }

  // Ctrl and Alt held, the key pressed and released, then a few frames.
  void Press(const std::string& key) {
    engine::InputSink& keys = host_->Input().Sink();
    // All six events go in before a frame runs. The modifiers go down before the key and come up
    // after it, so they are held for the whole press.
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
    // Kept in a local so that begin and end belong to the same vector. The count compares whole
    // lines, so a line with any extra text is not counted.
    const std::vector<std::string> lines = log.Lines();
    return std::count(lines.begin(), lines.end(), "Game Status changed to <color=blue>LevelStarted</color>");
  }
  void PlaySortLevel() {
    // Without an entry nothing is tapped, and the wait below depends on the status alone.
    if (const std::optional<engine::Vector2> entry = testing::WaitForSortModeEntry(*host_)) {
      testing::TapAt(*host_, *entry);
    }
    testing::RunUntil(
        *host_, [this] { return Status() == Game::GameState::LevelStarted; }, std::chrono::seconds(20));
  }

  // A panel made as the panel's button would make it, and its first frames.
  Corvath::DebugPanel::DebugPanel& OpenPanel() {
    Corvath::DebugPanel::DebugPanel* panel = Container().Resolve<Corvath::DebugPanel::IDebugPanelFactory>()->Create();
    EXPECT_NE(panel, nullptr);
    // Held weakly, so that the test does not own the panel and PanelOpen turns false once the
    // panel is destroyed.
    panel_ = engine::MakeWeak(panel);
    testing::RunFrames(*host_, 3);
    return *panel;
  }
  bool PanelOpen() const { return static_cast<bool>(panel_); }
  void ShowTab(Corvath::DebugPanel::DebugPanel& panel, int index) {
    // Invokes the button's click directly instead of tapping the screen, so it does not depend on
    // where the tab lies. The index must be that of an existing tab; the tests use 0 to 3.
    panel.tabs[index]->TabButton->OnClick().Invoke();
    testing::RunFrames(*host_, 3);
  }
  // Taps the page element whose path ends so, once it takes input.
  void TapUi(const std::string& pathEnd) { testing::TapUiWhenReady(*host_, pathEnd); }
  // The focused field emptied, the text typed and the edit ended with Enter.
  void TypeInto(const std::string& fieldPath, const std::string& text) {
    TapUi(fieldPath);
    engine::InputSink& keys = host_->Input().Sink();
    // Twelve backspaces, one per frame, bound what can be cleared: at one character each, a field
    // holding 13 would keep one, and the typed text would join it.
    for (int i = 0; i < 12; ++i) {
      keys.KeyDown("backspace");
      keys.KeyUp("backspace");
      testing::RunFrames(*host_, 1);
    }
    keys.TextInput(text);
    // Gives the text a frame of its own before Enter ends the edit.
    testing::RunFrames(*host_, 1);
    keys.KeyDown("return");
    keys.KeyUp("return");
    testing::RunFrames(*host_, 2);
  }

  engine::testing::TempDir data_;
  engine::testing::TempDir overlay_;
  std::unique_ptr<GameHost> host_;
  std::shared_ptr<Game::IGameStatusProvider> status_;
  std::shared_ptr<Game::LevelProvider> levels_;
  engine::WeakRef<Corvath::DebugPanel::DebugPanel> panel_;
};

TEST_F(DebugToolsRun, AtHomeTheLevelHotKeysLogAndChangeNothing) {
  const std::int32_t level = levels_->CurrentLevelNumber();
  const Game::GameState status = Status();
  engine::testing::LogCapture log(engine::LogLevel::Info);
  Press("c");
  Press("r");
  Press("f");
  // One more second of game time, so that a change that comes late would still be seen by the
  // checks below.
  testing::RunFrames(*host_, testing::kTestFps);

  EXPECT_EQ(Status(), status);
  EXPECT_TRUE(HomeShown());
  EXPECT_FALSE(IsOpen<Game::LevelCompletedWindow>());
  EXPECT_FALSE(IsOpen<Game::LevelFailedWindow>());
  EXPECT_EQ(levels_->CurrentLevelNumber(), level);
  EXPECT_EQ(Started(log), 0);
  const std::vector<std::string> lines = log.Lines();
  // For "C" the expected part is "[HotKeyDebug] Ctrl+Alt+C ignored: no level is being played".
  // Contains accepts the three lines in any order.
  for (const char* key : {"C", "R", "F"}) {
    EXPECT_THAT(lines, Contains(HasSubstr(std::string("[HotKeyDebug] Ctrl+Alt+") + key +
                                          " ignored: no level is being played")));
  }
}

TEST_F(DebugToolsRun, InALevelRestartStartsItAgainAndCompleteOpensTheLevelEndWindowOnce) {
  PlaySortLevel();
  ASSERT_EQ(Status(), Game::GameState::LevelStarted);
  const std::int32_t level = levels_->CurrentLevelNumber();
  // Made after the first start, so that the one start waited for below is the restart's.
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
  // The level number has already moved on while the level-end window is open: sort level 1 of a
  // fresh save reads 2 here.
  EXPECT_EQ(levels_->CurrentLevelNumber(), level + 1);

  // The level has ended: the keys change nothing more.
  engine::testing::LogCapture log(engine::LogLevel::Info);
  // If this second completion were accepted, the number would go to level + 2.
  Press("c");
  Press("r");
  testing::RunFrames(*host_, testing::kTestFps);
  EXPECT_EQ(levels_->CurrentLevelNumber(), level + 1);
  // The first capture is still in use, so its count of 1 covers the time since before the restart:
  // neither the completion nor the later keys started a level.
  EXPECT_EQ(Started(restart), 1);
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("[HotKeyDebug] Ctrl+Alt+R ignored: no level is being played")));
}

TEST_F(DebugToolsRun, InALevelFailOffersTheRevive) {
  PlaySortLevel();
  Press("f");
  testing::RunUntil(
      *host_, [this] { return IsOpen<Game::LevelFailedWindow>(); }, std::chrono::seconds(10));
  // At this point the revive is still on offer, and the status says so instead of reporting a
  // finished level.
  EXPECT_EQ(Status(), Game::GameState::ReviveOffered);
}

TEST_F(DebugToolsRun, OverTheHomeScreenThePanelShowsEveryToolOfItsFourTabs) {
  // Stays in place for the whole test; the last check requires that no tab or window opened on the
  // way logged an error.
  engine::testing::LogCapture errors(engine::LogLevel::Error);
  Corvath::DebugPanel::DebugPanel& panel = OpenPanel();
  using Page = std::vector<std::string>;
  // Indexed by tab number, with the headers in page order. The fourth tab has no entry here; it is
  // checked near the end for its Roulette header.
  const std::vector<Page> headers = {
      {"header:ChooseLevel", "header:LevelTools", "header:LevelConfig", "header:SortToggles",
       "header:TimeAttackExtraBottle"},
      {"header:RankSettings", "header:ScorePoints", "header:Wallet", "header:Stages", "header:Shop",
       "header:Challenges"},
      {"header:InterstitialConfig", "header:SortLevelsOrderConfig", "header:Notifications", "header:MrecConfigs",
       "header:BuildVersion"},
  };

  for (int tab = 0; tab < 3; ++tab) {
    ShowTab(panel, tab);
    std::vector<std::string> shown;
    for (const std::string& item : Corvath::DebugPanel::testing::DebugPanelTestApp::PageItems(panel)) {
      // rfind with position 0 can match only at the start, so this is a prefix test: "header:Shop"
      // is kept, and items of other kinds are dropped.
      if (item.rfind("header:", 0) == 0) shown.push_back(item);
    }
    // Compares the order as well as the names, so a new, missing or moved tool fails here; the
    // tab's label tells which page it was.
    EXPECT_EQ(shown, headers[static_cast<std::size_t>(tab)]) << panel.tabs[tab]->TabLabel->GetText();
  }
  // The stages window opens over the panel's page from the two modes' records.
  ShowTab(panel, 1);
  TapUi("StagesDebugComponent/Open");
  testing::RunUntil(*host_, [this] { return IsOpen<Game::Debug::StagesSettingsDebug>(); });
  // The medium-rectangle panel opens from its page.
  ShowTab(panel, 2);
  TapUi("MrecConfigsDebugComponent/Open");
  testing::RunFrames(*host_, 3);
  EXPECT_FALSE(Corvath::Core::LoadedScenes::FindAll<Game::MrecConfigsDebugPanel>().empty());
  ShowTab(panel, 3);
  EXPECT_THAT(Corvath::DebugPanel::testing::DebugPanelTestApp::PageItems(panel), Contains("header:Roulette"));
  EXPECT_THAT(errors.Lines(), ::testing::IsEmpty());
}

TEST_F(DebugToolsRun, InALevelTheChooserMovesToTheTypedLevelOfThatModeAndClosesThePanel) {
  PlaySortLevel();
  Corvath::DebugPanel::DebugPanel& panel = OpenPanel();
  ShowTab(panel, 0);
  TypeInto("ChooseLevelDebugComponent/Field", "5");
  // Ending the edit already stores the number, before Move is tapped. The default of -1 tells a
  // missing entry from a stored level.
  EXPECT_EQ(engine::Preferences::Current().GetInt("debug_level", -1), 5);
  TapUi("ChooseLevelDebugComponent/Move");

  // Checked right after the tap, with no further frames run by the test: Move itself must close
  // the panel.
  EXPECT_FALSE(PanelOpen());
  testing::RunUntil(
      *host_, [this] { return Status() == Game::GameState::LevelStarted; }, std::chrono::seconds(10));
  EXPECT_EQ(levels_->CurrentLevelNumber(), 5);
  EXPECT_EQ(levels_->CurrentMode(), Game::GameMode::Sort);
}

TEST_F(DebugToolsRun, TheWalletLinesAddPutsItsAmountOnTheCoinsAndShowsTheShortForm) {
  Corvath::DebugPanel::DebugPanel& panel = OpenPanel();
  ShowTab(panel, 1);
  TapUi("CurrencyDebugLine/Add");
  testing::RunFrames(*host_, 3);
  std::vector<std::string> balances;
  for (engine::Text* text : panel.GetGameObject().GetComponentsInChildren<engine::Text>()) {
    if (text->GetGameObject().Name() == "Balance") balances.push_back(text->GetText());
  }
  // 100 + 5000 = 5100, shown in thousands with two decimals as 5.10k. ElementsAre also requires
  // exactly one Balance text on the page.
  EXPECT_THAT(balances, ::testing::ElementsAre("Coin : 5.10k")) << "100 coins and the line's 5000";
}

TEST_F(DebugToolsRun, TheRankSwitchTurnedOffStaysOffAfterARestart) {
  Corvath::DebugPanel::DebugPanel& panel = OpenPanel();
  ShowTab(panel, 1);
  TapUi("RankSettingsDebugComponent/Toggle");
  // Gives the running game a second to take in the switch before the run is ended.
  testing::RunFrames(*host_, testing::kTestFps);
  TearDown();

  // Read from the data folder while no host is running, so the value comes from disk and not from
  // a live service.
  const auto stored = Game::testing::StoredRecord<Game::RankSave>(data_.Path());
  ASSERT_TRUE(stored.has_value());
  // Two flags work together: the first says the debug setting is in use, the second holds its
  // value, here off.
  EXPECT_TRUE(stored->UseDebugRankSystemSettings);
  EXPECT_FALSE(stored->IsRankSystemEnabledDebug);

  // Starts a second host on the same data folder, which is what makes this a restart and not a new
  // player.
  SetUp();
  panel_ = {};
  Corvath::DebugPanel::DebugPanel& reopened = OpenPanel();
  // OpenPanel selects no tab, so index 1 can only come from the ShowTab of the first run. The rank
  // tool searched for next is on that page.
  EXPECT_EQ(Corvath::DebugPanel::testing::DebugPanelTestApp::TabIndex(reopened), 1) << "the remembered tab";
  auto* rank = reopened.GetGameObject().GetComponentInChildren<Game::Debug::RankSettingsDebug>();
  ASSERT_NE(rank, nullptr);
  auto* toggle = rank->GetGameObject().GetComponentInChildren<engine::Toggle>();
  ASSERT_NE(toggle, nullptr);
  EXPECT_FALSE(toggle->IsOn());
}

}  // namespace
}  // namespace app
