#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "framework/debugpanel/IDebugPanelFactory.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/Shared/LevelFlow/ModeLevelParts.h"

// The level loop's test mode: a level root with no puzzle that reports its creation when the level starts
// and wins or runs out of moves when told, standing in for the shapes mode. Tests link it, and so does the
// test build of the program (mordane_test_mode), whose development hot keys drive it.
namespace app::testing {

class TestLevel final : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
  void Start() override;
  void Win();
  void RunOutOfMoves();

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::Subscription started_;
};

// The test mode's parts: its level root is found through a view provider; its restart is immediate.
class TestModeParts final : public Game::IModeLevelParts {
 public:
  explicit TestModeParts(std::shared_ptr<Game::LevelViewProvider<TestLevel>> view) : view_(std::move(view)) {}
  void OpenProgressWindow(Corvath::Ui::UiBuilder& builder) override;
  void FindLevelView() override { view_->FindLevelView(); }
  void RestartLevel(std::function<void()> restarted) override { restarted(); }
  void OpenPauseWindow(Corvath::Ui::UiBuilder&) override {}

 private:
  std::shared_ptr<Game::LevelViewProvider<TestLevel>> view_;
};

// Ctrl + Alt + a key and what it does in the level in play.
struct TestModeKey {
  std::string key;
  std::function<void()> action;
};
using TestModeKeys = std::vector<TestModeKey>;

// What the keys act on.
struct TestModeServices {
  std::shared_ptr<Game::LevelViewProvider<TestLevel>> view;
  std::shared_ptr<engine::SignalBus> signals;
  std::shared_ptr<Corvath::Ui::UiBuilder> builder;
  engine::TemplateStore* templates = nullptr;
  std::shared_ptr<Corvath::DebugPanel::IDebugPanelFactory> debugPanels;
};
TestModeKeys TestModeKeyTable(const TestModeServices& services);

// The area template of a level root of the test mode.
std::string AreaWithTestLevel(const std::string& id);

// Registers the test level's template type; once the application has started, the test mode's parts as
// the shapes mode's and the keys Ctrl+Alt+P (play the shapes mode), W (win), O (out of moves) and
// G (a rank-up box and a stage box pending, as after a level that earned both), S (the settings
// button: the pause window), M (the medium-rectangle debug panel), U (the rate-us window), N (a purchase
// short of coins), J (a finished jigsaw picture's gift box and its window), B (the remove-ads offer, as the
// ad panel's no-ads button opens it) and K (the debug panel, as its button would open it).
void InstallTestMode(GameHost& host);

}  // namespace app::testing
