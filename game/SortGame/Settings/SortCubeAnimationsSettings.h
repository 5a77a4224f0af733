#pragma once

#include <nlohmann/json.hpp>

#include "engine/math/Vector.h"
#include "engine/tweens/Ease.h"

namespace Game {

// How cubes fly ("Settings/Sort/SortCubeAnimationsSettings"): durations in seconds, speeds in units per
// second; an ease left unset is linear.
struct SortCubeAnimationsSettings {
  float CubeRaiseDuration = 0;
  engine::Ease CubeRaiseEase = engine::Ease::Linear;
  float CubePutDownDuration = 0;
  engine::Ease CubePutDownEase = engine::Ease::Linear;
  float CubeMoveToAnotherBottleDuration = 0;
  engine::Ease CubeMoveToAnotherBottleEase = engine::Ease::Linear;
  float CubeMoveDownDuration = 0;
  engine::Ease CubeMoveDownEase = engine::Ease::Linear;
  engine::Ease LastCubeMoveDownEase = engine::Ease::Linear;
  // The lift of a completed bottle's cubes: a base offset, plus the second offset once per lifted cube
  // below.
  engine::Vector3 BottleCompletedCubesPosOffset;
  engine::Vector3 BottleCompletedCubesPosOffsetMult;
  float BottleCompletedCubeMoveUpSpeed = 0;
  float BottleCompletedCubeMoveDownSpeed = 0;
};

void from_json(const nlohmann::json& json, SortCubeAnimationsSettings& settings);

}  // namespace Game
