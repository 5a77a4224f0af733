#pragma once

#include "engine/ui/RectTransform.h"
#include "game/Shared/IRouletteWindowState.h"

namespace Game::Shapes {

// What the hint tutorial asks of the hints and the shapes HUD: the stock, and the hint button while the
// HUD is up. The hint feature binds it; with none bound no hint can be had and the hand never shows.
class IHintTutorialTarget {
 public:
  virtual ~IHintTutorialTarget() = default;
  virtual int HintCount() const = 0;
  // The hint button's rectangle while the shapes HUD is up, else null.
  virtual engine::RectTransform* HintButton() const = 0;
  virtual bool IsHintButtonInteractable() const = 0;
};

}  // namespace Game::Shapes
