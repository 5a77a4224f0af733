#pragma once

#include <nlohmann/json.hpp>

#include "engine/tweens/Ease.h"
#include "game/ShapesGame/Settings/SettingsJson.h"

namespace Game::Shapes {

// "Settings/Shapes/HintSettings": the hints' starting stock, granted once per installation.
struct HintSettings {
  int startHintsCount = 3;
  float duration = 0.2f;
  engine::Ease ease = engine::Ease::Linear;
};

inline void from_json(const nlohmann::json& json, HintSettings& settings) {
  SettingsJson::Read(json, "startHintsCount", settings.startHintsCount);
  SettingsJson::Read(json, "duration", settings.duration);
  SettingsJson::Read(json, "ease", settings.ease);
}

// "Settings/Shapes/HintAnimationSettings": the outline's alpha bounds and the seconds of one fade direction.
struct HintAnimationSettings {
  float MinAlpha = 0;
  float MaxAlpha = 1;
  float Duration = 1;
};

inline void from_json(const nlohmann::json& json, HintAnimationSettings& settings) {
  SettingsJson::Read(json, "MinAlpha", settings.MinAlpha);
  SettingsJson::Read(json, "MaxAlpha", settings.MaxAlpha);
  SettingsJson::Read(json, "Duration", settings.Duration);
}

}  // namespace Game::Shapes
