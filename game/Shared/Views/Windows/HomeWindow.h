#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/signals/SignalBus.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/Shared/Reporting/BugReporter.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/Rank/RankSaver.h"
#include "game/Shared/Views/LeavingGuard.h"

namespace Game {

enum class MainWindowButtonType { Sort = 0, Shapes = 1, TimeAttack = 2, OpenRoulette = 3 };

struct MainWindowButton {
  MainWindowButtonType ButtonType = MainWindowButtonType::Sort;
  engine::WeakRef<engine::RectTransform> ButtonRectTr;
};

// The home page: created once, hidden, while the game starts; shown on the home page and hidden while a
// mode is played. Its buttons' clicks are its operations. A mode switch waits a second (under the
// darkening its button starts) before it fires its signals; once one has started, the others start
// nothing until the window is shown again, so a doubled tap cannot switch twice.
class HomeWindow final : public Corvath::Ui::Window {
 public:
  static constexpr float kSwitchDelaySeconds = 1.0f;

  // Whether the home window is open and shown: it stays open, hidden, while a mode is played.
  static bool IsShown(Corvath::Ui::UiBuilder& windows);

  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<MordaneConfigs> configs,
              std::shared_ptr<RankSaver> rank,
              std::vector<std::shared_ptr<VelloricGames::Reporting::BugReporter>> reporters) {
    signalBus_ = std::move(signalBus);
    configs_ = std::move(configs);
    rank_ = std::move(rank);
    reporters_ = std::move(reporters);
  }
  void SetButtons(std::vector<MainWindowButton> buttons, std::vector<float> centered, std::vector<float> lowered);
  void SetRankPanel(engine::GameObject* panel) { rankPanel_ = engine::MakeWeak(panel); }

  // Prepares the window's pages once, after it is created.
  void Initialize();
  // Refreshes what the page shows each time it is shown, and tells that the home page is open.
  void UpdateView();
  void UpdateGameModesButtons();
  engine::RectTransform* GetButton(MainWindowButtonType type) const;
  void UpdateRankPanel();

  void SwitchToMordane();
  void SwitchToVantrel();
  void SwitchToDailyChallenges();
  void SwitchToTimeAttack();
  void SwitchToJigsawGallery();
  void SwitchToMordaneWithCleanUp();
  void SettingsButton();
  void FadeIn();
  bool IsLeaving() const { return leaving_.IsLeaving(); }

  // The operation a template names for a click ("SwitchToVantrel", "FadeIn", ...); none for another name.
  using Operation = void (HomeWindow::*)();
  static std::optional<Operation> OperationNamed(std::string_view name);
  // "HomeWindow": "clicks" [{"button": path, "calls": [operation names]}], "buttons" [{"type": name,
  // "rect": path}], "buttonsCenteredPositions", "buttonsLoweredPositions", "rankPanel" (a path).
  static void RegisterTemplateType(engine::ComponentRegistry& registry);

 private:
  bool RankDisplayed() const;
  template <class... Signals>
  void FireAfterDelay();

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<RankSaver> rank_;
  std::vector<std::shared_ptr<VelloricGames::Reporting::BugReporter>> reporters_;
  std::vector<MainWindowButton> buttons_;
  std::vector<float> centeredPositions_;
  std::vector<float> loweredPositions_;
  engine::WeakRef<engine::GameObject> rankPanel_;
  LeavingGuard leaving_;
};

}  // namespace Game
