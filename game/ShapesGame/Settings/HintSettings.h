#pragma once

#include <nlohmann/json.hpp>

#include "engine/tweens/Ease.h"
#include "game/Shared/Settings/SettingsJson.h"

namespace Game::Shapes {

// "Settings/Shapes/HintSettings": the hints' starting stock, granted once per installation.
struct HintSettings {
  int startHintsCount = 3;
  float duration = 0.2f;
  engine::Ease ease = engine::Ease::Linear;
};

MORDANE_SETTINGS_RECORD(HintSettings, startHintsCount, duration, ease)

// "Settings/Shapes/HintAnimationSettings": the outline's alpha bounds and the seconds of one fade direction.
struct HintAnimationSettings {
  float MinAlpha = 0;
  float MaxAlpha = 1;
  float Duration = 1;
};

MORDANE_SETTINGS_RECORD(HintAnimationSettings, MinAlpha, MaxAlpha, Duration)

}  // namespace Game::Shapes
