/*
 * Looks through the builder's current windows for a ladder window to raise above its siblings, or
 * creates a new one and starts it with the given config.
 */
#include "game/InAppPurchases/ProposalsLadder/Views/ProposalsLadderWindowOpener.h"

#include "game/InAppPurchases/ProposalsLadder/Views/ProposalsLadderWindow.h"

namespace Game::InAppPurchases {

bool ProposalsLadderWindowOpener::BringOpenWindowToFront() {
  for (Corvath::Ui::Window* window : builder_->CurrentWindows()) {
    auto* ladder = dynamic_cast<ProposalsLadderWindow*>(window);
    // While the sole ladder window is closing, the result is false.
    if (ladder == nullptr || ladder->IsClosing()) continue;
    ladder->GetTransform().SetAsLastSibling();
    return true;
  }
  return false;
}

void ProposalsLadderWindowOpener::CreateWindow(const ProposalsLadderConfig& config) {
  builder_->CreateWindow<ProposalsLadderWindow>(Corvath::Ui::UiRootType::Global).Init(config);
}

}  // namespace Game::InAppPurchases
