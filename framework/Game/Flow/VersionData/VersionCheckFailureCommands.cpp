/*
 * Shows the update window and quiets the splash after a failed check, each as a step that finishes
 * without waiting.
 */
#include "framework/Game/Flow/VersionData/VersionCheckFailureCommands.h"

#include <stdexcept>

#include "framework/Game/Flow/VersionData/UpdateAvailableWindow.h"

namespace Game::Flow::Commands {

engine::Task<void> OpenUpdateAvailableWindowCommand::Execute() {
  // Each failed check runs this step again, so an existing window is kept instead of stacking
  // another.
  if (builder_->FindWindow<UpdateAvailableWindow>() == nullptr) {
    builder_->CreateWindow<UpdateAvailableWindow>(Corvath::Ui::UiRootType::Global);
  }
  co_return;
}

engine::Task<void> HideLoadingTextOnSplashCommand::Execute() {
  engine::GameObject* view = splash_->View();
  // A splash without a view ends in the same exception as one without the text.
  auto* loadingText = view ? view->GetComponentInChildren<LoadingTextAnimation>(true) : nullptr;
  if (loadingText == nullptr) throw std::runtime_error("the splash has no loading text");
  loadingText->GetGameObject().SetActive(false);
  co_return;
}

}  // namespace Game::Flow::Commands
