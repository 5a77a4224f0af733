/*
 * Shows, hides and moves the button held by the window through a weak reference, so each call does
 * nothing when the button, or for moving its rectangle, is missing.
 */
#include "game/Shared/Roulette/Views/OpenRouletteButtonWindow.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Game {

void OpenRouletteButtonWindow::ShowButton() {
  if (OpenRouletteButton* button = button_.Get()) button->GetGameObject().SetActive(true);
}

void OpenRouletteButtonWindow::HideButton() {
  if (OpenRouletteButton* button = button_.Get()) button->GetGameObject().SetActive(false);
}

void OpenRouletteButtonWindow::UpdateButtonPos(engine::Vector2 position) {
  OpenRouletteButton* button = button_.Get();
  if (engine::RectTransform* rect = button ? engine::RectTransform::Of(button->GetGameObject()) : nullptr) {
    rect->SetAnchoredPosition(position);
  }
}

}  // namespace Game
