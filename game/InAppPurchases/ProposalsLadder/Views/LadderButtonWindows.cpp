/*
 * Answers which windows are open by walking the UI builder's current windows and testing their
 * types with dynamic_cast, so nothing is cached and each call sees the present state. The roulette
 * is asked through its own interface instead. New button windows are created in the Local root.
 */
#include "game/InAppPurchases/ProposalsLadder/Views/LadderButtonWindows.h"

#include "game/InAppPurchases/ProposalsLadder/Views/ProposalsLadderButtons.h"
#include "game/ShapesGame/Views/MordaneProgressWindow.h"
#include "game/Shared/Views/GiftBox/GiftBoxWindow.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/Shared/Views/Windows/LevelCompletedWindow.h"
#include "game/SortGame/Hud/SortProgressWindow.h"

namespace Game::InAppPurchases {
namespace {

// Subclasses count.
template <class... T>
bool AnyLadderWindowOf(Corvath::Ui::UiBuilder& builder) {
  for (Corvath::Ui::Window* window : builder.CurrentWindows()) {
    if ((... || (dynamic_cast<T*>(window) != nullptr))) return true;
  }
  return false;
}

}  // namespace

std::vector<ProposalsLadderButtonWindow*> LadderButtonWindows::ButtonWindows() {
  std::vector<ProposalsLadderButtonWindow*> open;
  for (Corvath::Ui::Window* window : builder_->CurrentWindows()) {
    auto* button = dynamic_cast<ProposalsLadderButtonWindow*>(window);
    // A window that is closing still stands among the current ones; it is left out here, so
    // callers get just the buttons that stay.
    if (button != nullptr && !button->IsClosing()) open.push_back(button);
  }
  return open;
}

ProposalsLadderButtonWindow& LadderButtonWindows::CreateButtonWindow() {
  return builder_->CreateWindow<ProposalsLadderButtonWindow>(Corvath::Ui::UiRootType::Local);
}

bool LadderButtonWindows::IsLevelOrHomeWindowOpen() {
  return AnyLadderWindowOf<SortProgressWindow, Shapes::MordaneProgressWindow, HomeWindow>(*builder_);
}

bool LadderButtonWindows::IsLevelEndWindowOpen() {
  return AnyLadderWindowOf<GiftBoxWindow, LevelCompletedWindow>(*builder_);
}

bool LadderButtonWindows::IsRouletteWindowOpen() {
  // An empty list or a null entry counts as no open roulette.
  for (const auto& roulette : roulette_) {
    if (roulette && roulette->IsRouletteWindowOpen()) return true;
  }
  return false;
}

}  // namespace Game::InAppPurchases
