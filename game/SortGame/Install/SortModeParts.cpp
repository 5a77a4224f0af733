#include "game/SortGame/Install/SortModeParts.h"

#include "game/Shared/ShellSignals.h"
#include "game/SortGame/Hud/SortPauseWindow.h"
#include "game/SortGame/Hud/SortProgressWindow.h"

namespace Game {

void SortModeParts::OpenProgressWindow(Corvath::Ui::UiBuilder& builder) {
  if (builder.FindWindow<SortProgressWindow>() == nullptr) {
    builder.CreateWindow<SortProgressWindow>(Corvath::Ui::UiRootType::Local);
  }
}

void SortModeParts::RestartLevel(std::function<void()> restarted) {
  if (!restarts_.empty()) restarts_.front()->Restart();
  restarted();
}

void SortModeParts::OpenPauseWindow(Corvath::Ui::UiBuilder& builder) {
  builder.CreateWindow<SortPauseWindow>(Corvath::Ui::UiRootType::Global);
}

void SortAnyColorRuleUpdater::Initialize() {
  started_ = signalBus_->Subscribe<LevelStarted>([system = system_] { system->OnLevelStarted(); });
}

}  // namespace Game
