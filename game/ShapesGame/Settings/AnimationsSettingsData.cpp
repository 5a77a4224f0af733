/*
 * Fills the animation settings from their JSON asset, using each member's name as its key. A
 * member left out of the asset keeps the value it has in the struct, and an ease name that is not
 * known throws std::invalid_argument.
 */
#include "game/ShapesGame/Settings/AnimationsSettingsData.h"

#include "game/Shared/Settings/SettingsJson.h"

namespace Game::Shapes {

void from_json(const nlohmann::json& json, AnimationsSettingsData& settings) {
  // A new field must be added to this list as well, or it will stay at its default whatever the
  // asset says. Renaming a field also changes the key that is looked up.
  MORDANE_SETTINGS_MEMBERS(
      json, settings, moveUpTime, moveUpHeight, moveUpEase, moveToSnapTime, moveToSnapEase, xFigureFromFingerOffset,
      yFigureFromFingerOffset, figureScalePercentForTwoRows, figureScalePercentForThreeRows, cubesScalePercent,
      scaleEase, hintFigureScaleCoefficient, hintFigureScaleTime, hintFigureScaleEase, levelCompletingFigureScaleUp,
      levelCompletingFigureScaleDown, delayBetweenFigures, levelCompletingFigureScaleTime,
      levelCompletingFigureScaleEase, levelCompletingScale, levelCompletingMoveUpTime, levelCompletingMoveUpEase,
      wavyScaleUp, wavyScaleTime, wavyScaleDelayBetweenWaves, wavyScaleEase, levelCompletingDelayTime,
      rowFilledMoveUpHeight, rowFilledMoveUpTime, rowFilledMoveUpEase, figureShiningMax, figureShiningTime,
      figureShiningEase, forceToFallToPieces, downForceComponent, randomAngle, fallToPiecesTime, isGravityEnabled,
      fadeFieldTime, delayAfterFieldFading, fadeFieldEase);
}

}  // namespace Game::Shapes
