/*
 * Holds the tuning values of the shapes mode's animations in one plain struct, together with the
 * function that reads them from JSON. The initialisers matter: they are the values used for
 * whatever the asset leaves out.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/tweens/Ease.h"

namespace Game::Shapes {

// The shapes tween settings ("Settings/Shapes/AnimationsSettingsData"). Times in seconds, heights in world
// units; an ease left unset is the tweens' default.
struct AnimationsSettingsData {
  float moveUpTime = 0;
  float moveUpHeight = 0;
  engine::Ease moveUpEase = engine::kDefaultEase;
  float moveToSnapTime = 0;
  engine::Ease moveToSnapEase = engine::kDefaultEase;
  float xFigureFromFingerOffset = 0;
  float yFigureFromFingerOffset = 0;
  float figureScalePercentForTwoRows = 0;
  float figureScalePercentForThreeRows = 0;
  float cubesScalePercent = 0;
  engine::Ease scaleEase = engine::kDefaultEase;
  // An asset that gives only moveUpTime and moveUpEase still ends up with 1.2 here, not 0.
  float hintFigureScaleCoefficient = 1.2f;
  float hintFigureScaleTime = 1;
  engine::Ease hintFigureScaleEase = engine::kDefaultEase;
  float levelCompletingFigureScaleUp = 1.2f;
  float levelCompletingFigureScaleDown = 1;
  float delayBetweenFigures = 0.2f;
  float levelCompletingFigureScaleTime = 0.5f;
  // The one ease here whose default is not kDefaultEase, so an asset that omits it gets OutBack.
  engine::Ease levelCompletingFigureScaleEase = engine::Ease::OutBack;
  float levelCompletingScale = 3;
  float levelCompletingMoveUpTime = 0;
  engine::Ease levelCompletingMoveUpEase = engine::kDefaultEase;
  float wavyScaleUp = 3;
  float wavyScaleTime = 0;
  float wavyScaleDelayBetweenWaves = 0.05f;
  engine::Ease wavyScaleEase = engine::kDefaultEase;
  float levelCompletingDelayTime = 0;
  float rowFilledMoveUpHeight = 0;
  float rowFilledMoveUpTime = 0;
  engine::Ease rowFilledMoveUpEase = engine::kDefaultEase;
  float figureShiningMax = 0;
  float figureShiningTime = 0;
  engine::Ease figureShiningEase = engine::kDefaultEase;
  float forceToFallToPieces = 0;
  float downForceComponent = 0;
  float randomAngle = 0;
  float fallToPiecesTime = 0;
  bool isGravityEnabled = false;
  float fadeFieldTime = 0;
  float delayAfterFieldFading = 0;
  engine::Ease fadeFieldEase = engine::kDefaultEase;
};

// Must stay in the namespace of the struct, where nlohmann finds it by argument-dependent lookup.
// A get<AnimationsSettingsData>() first builds a default struct and then calls this, which is why
// omitted members keep their defaults.
void from_json(const nlohmann::json& json, AnimationsSettingsData& settings);

}  // namespace Game::Shapes
