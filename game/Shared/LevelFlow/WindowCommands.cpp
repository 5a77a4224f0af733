#include "game/Shared/LevelFlow/WindowCommands.h"

#include "engine/core/Log.h"
#include "framework/AsyncTools/AsyncTools.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/Shared/Views/Windows/ShellWindows.h"

namespace Game {
namespace {

using Corvath::Ui::UiRootType;

engine::Task<void> DecideAfterDelay(std::shared_ptr<OpenTryAnotherModeWindowCommand> command) {
  co_await Corvath::Utils::AsyncTools::GetAwaiter(OpenTryAnotherModeWindowCommand::DecisionDelaySeconds);
  command->Decide();
}

bool IsActive(const HomeWindow* home) { return home != nullptr && home->GetGameObject().ActiveSelf(); }

}  // namespace

void PrepareHomeWindowCommand::Perform() {
  templates_->Instantiate("UI/FromHomeWindowFader");
  HomeWindow& home = Builder().CreateWindow<HomeWindow>(UiRootType::Global);
  home.GetGameObject().SetActive(false);
  home.Initialize();
}

void ShowHomeWindow::Perform() {
  HomeWindow* home = builder_->FindWindow<HomeWindow>();
  if (home == nullptr) return;
  home->UpdateView();
  home->GetGameObject().SetActive(true);
  signalBus_->Fire<DisableButtons>();
  if (gate_->Passed()) signalBus_->Fire<EnableButtons>();
}

void HideHomeWindow::Perform() {
  if (HomeWindow* home = Builder().FindWindow<HomeWindow>()) home->GetGameObject().SetActive(false);
}

void OpenLevelCompletedOrGiftBoxWindowCommand::Perform() {
  if (Builder().FindWindow<LevelCompletedWindow>() != nullptr) {
    engine::Log::Warning("Some of level completed or gift box window exists.");
    return;
  }
  if (challenges_->Active()) return;
  Builder().CreateWindow<LevelCompletedWindow>(UiRootType::Local);
}

engine::Task<void> OpenLevelFailedWindowCommand::Execute() {
  OpenUnlessOpen<LevelFailedWindow>(*builder_, UiRootType::Local);
  co_return;
}

void OpenPauseWindowCommand::Perform() {
  if (Builder().FindWindow<PauseWindow>() != nullptr) return;
  if (IsActive(Builder().FindWindow<HomeWindow>())) {
    Builder().CreateWindow<PauseWindow>(UiRootType::Global);
    return;
  }
  switch (levels_->CurrentMode()) {
    case GameMode::Mordane:
      Builder().CreateWindow<PauseWindow>(UiRootType::Global);
      break;
    case GameMode::Sort:
      if (IModeLevelParts* sort = modes_->For(GameMode::Sort)) sort->OpenPauseWindow(Builder());
      break;
    case GameMode::Undefined:
      break;
  }
}

void OpenTryAnotherModeWindowCommand::Perform() { DecideAfterDelay(shared_from_this()); }

void OpenTryAnotherModeWindowCommand::Decide() {
  const bool needShow = configs_->TryAnotherModeConfig.CheckIfNeedToShowWindow(*levels_);
  if (needShow) Builder().CreateWindow<TryAnotherModeWindow>(UiRootType::Local);
  signalBus_->Fire(TryAnotherModeOptionChecked{needShow});
}

}  // namespace Game
