#pragma once

#include <nlohmann/json.hpp>

#include "engine/tweens/Ease.h"

namespace Game {

// The bottles' own animations ("Settings/Sort/SortBottleAnimationsSettings"): an added bottle's growth
// and the stagger of the win score texts, in seconds.
struct SortBottleAnimationsSettings {
  float EmptyBottleScaleDuration = 0;
  engine::Ease EmptyBottleScaleEase = engine::Ease::Linear;
  float DelayBetweenBottles = 0;
};

void from_json(const nlohmann::json& json, SortBottleAnimationsSettings& settings);

}  // namespace Game
