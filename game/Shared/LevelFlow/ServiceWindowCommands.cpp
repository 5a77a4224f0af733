/*
 * Opens the not-enough-coins window and the overlay warnings for private DNS and ad errors. The
 * warnings share one Execute, which scans the open windows, then asks the subclass for its
 * condition, and only then calls the subclass hook that fires a signal and creates the window on
 * top.
 */
#include "game/Shared/LevelFlow/ServiceWindowCommands.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/objects/Transform.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Windows/ServiceWindows.h"

namespace Game {

void OpenGetMoreCoinsWindow::Perform() {
  Builder().CreateWindow<NotEnoughCoinsWindow>(Corvath::Ui::UiRootType::Global, nullptr, true);
}

bool TryShowOverlayWarningWindow::IsOverlayWarning(const Corvath::Ui::Window& window) const {
  // Compares the runtime class of the window for equality, so a class derived from one of these
  // four would not count; a new overlay warning has to be added to this list to block the others.
  const std::type_info& type = typeid(window);
  return type == typeid(CheckConnectionWindow) || type == typeid(PrivateDnsWarningWindow) ||
         type == typeid(AdsErrorCodeWarningWindow) || type == typeid(AdsErrorMessageWarningWindow);
}

engine::Task<void> TryShowOverlayWarningWindow::Execute() {
  for (const Corvath::Ui::Window* window : builder_->CurrentWindows()) {
    if (!IsOverlayWarning(*window)) continue;
    engine::Log::Info("[TryShowOverlayWarningWindow]: Some overlay window is currently shown.");
    co_return;
  }
  if (IsCustomConditionsPassed()) CreateTargetWindow();
}

void TryShowPrivateDnsWarningWindowCommand::CreateTargetWindow() {
  Signals().Fire<DnsErrorWindowOpen>();
  CreateOnTop<PrivateDnsWarningWindow>();
}

void TryShowAdsErrorCodeWarningWindowCommand::CreateTargetWindow() {
  Signals().Fire<AdsErrorWindowOpen>();
  CreateOnTop<AdsErrorCodeWarningWindow>();
}

void TryShowAdsErrorMessageWarningWindowCommand::CreateTargetWindow() {
  Signals().Fire<AdsErrorWindowOpen>();
  CreateOnTop<AdsErrorMessageWarningWindow>();
}

}  // namespace Game
