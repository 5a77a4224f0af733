#pragma once

#include <string>

#include "engine/core/Lifetime.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

// The parts of a booster's HUD button that its state shows: interactable or not, the on or off picture
// and text colour, the count and the ad mark.
struct BoosterButtonLook {
  engine::Button* button = nullptr;
  engine::Text* count = nullptr;
  engine::GameObject* adMark = nullptr;
  engine::Image* icon = nullptr;
  std::string onSprite;
  std::string offSprite;
  engine::Color onTextColor = engine::Color::White();
  engine::Color offTextColor = engine::Color::White();

  void SetInteractable(bool interactable) const {
    if (button != nullptr) button->SetInteractable(interactable);
  }
  void ShowOn(bool on) const {
    if (icon != nullptr) icon->SetSprite(on ? onSprite : offSprite);
    if (count != nullptr) count->SetColor(on ? onTextColor : offTextColor);
  }
  void ShowCount(const std::string& text, bool adMarkShown) const {
    if (count != nullptr) count->SetText(text);
    if (adMark != nullptr) adMark->SetActive(adMarkShown);
  }
};

}  // namespace Game
