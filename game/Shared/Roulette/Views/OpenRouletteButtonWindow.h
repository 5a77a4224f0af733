#pragma once

#include "engine/core/Lifetime.h"
#include "engine/math/Vector.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shared/Roulette/Views/OpenRouletteButton.h"

namespace Game {

// The in-level window that holds the open-roulette button in a free corner of the level.
class OpenRouletteButtonWindow final : public Corvath::Ui::Window {
 public:
  void SetButton(OpenRouletteButton* button) { button_ = engine::MakeWeak(button); }
  OpenRouletteButton* Button() const { return button_.Get(); }

  void ShowButton();
  void HideButton();
  // The button's anchored position on the canvas (its centre, origin at the canvas centre).
  void UpdateButtonPos(engine::Vector2 position);

 private:
  engine::WeakRef<OpenRouletteButton> button_;
};

}  // namespace Game
