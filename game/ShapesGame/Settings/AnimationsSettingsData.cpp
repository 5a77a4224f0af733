#include "game/ShapesGame/Settings/AnimationsSettingsData.h"

#include "game/ShapesGame/Settings/SettingsJson.h"

namespace Game::Shapes {

void from_json(const nlohmann::json& json, AnimationsSettingsData& settings) {
  SettingsJson::Read(json, "moveUpTime", settings.moveUpTime);
  SettingsJson::Read(json, "moveUpHeight", settings.moveUpHeight);
  SettingsJson::Read(json, "moveUpEase", settings.moveUpEase);
  SettingsJson::Read(json, "moveToSnapTime", settings.moveToSnapTime);
  SettingsJson::Read(json, "moveToSnapEase", settings.moveToSnapEase);
  SettingsJson::Read(json, "xFigureFromFingerOffset", settings.xFigureFromFingerOffset);
  SettingsJson::Read(json, "yFigureFromFingerOffset", settings.yFigureFromFingerOffset);
  SettingsJson::Read(json, "figureScalePercentForTwoRows", settings.figureScalePercentForTwoRows);
  SettingsJson::Read(json, "figureScalePercentForThreeRows", settings.figureScalePercentForThreeRows);
  SettingsJson::Read(json, "cubesScalePercent", settings.cubesScalePercent);
  SettingsJson::Read(json, "scaleEase", settings.scaleEase);
  SettingsJson::Read(json, "hintFigureScaleCoefficient", settings.hintFigureScaleCoefficient);
  SettingsJson::Read(json, "hintFigureScaleTime", settings.hintFigureScaleTime);
  SettingsJson::Read(json, "hintFigureScaleEase", settings.hintFigureScaleEase);
  SettingsJson::Read(json, "levelCompletingFigureScaleUp", settings.levelCompletingFigureScaleUp);
  SettingsJson::Read(json, "levelCompletingFigureScaleDown", settings.levelCompletingFigureScaleDown);
  SettingsJson::Read(json, "delayBetweenFigures", settings.delayBetweenFigures);
  SettingsJson::Read(json, "levelCompletingFigureScaleTime", settings.levelCompletingFigureScaleTime);
  SettingsJson::Read(json, "levelCompletingFigureScaleEase", settings.levelCompletingFigureScaleEase);
  SettingsJson::Read(json, "levelCompletingScale", settings.levelCompletingScale);
  SettingsJson::Read(json, "levelCompletingMoveUpTime", settings.levelCompletingMoveUpTime);
  SettingsJson::Read(json, "levelCompletingMoveUpEase", settings.levelCompletingMoveUpEase);
  SettingsJson::Read(json, "wavyScaleUp", settings.wavyScaleUp);
  SettingsJson::Read(json, "wavyScaleTime", settings.wavyScaleTime);
  SettingsJson::Read(json, "wavyScaleDelayBetweenWaves", settings.wavyScaleDelayBetweenWaves);
  SettingsJson::Read(json, "wavyScaleEase", settings.wavyScaleEase);
  SettingsJson::Read(json, "levelCompletingDelayTime", settings.levelCompletingDelayTime);
  SettingsJson::Read(json, "rowFilledMoveUpHeight", settings.rowFilledMoveUpHeight);
  SettingsJson::Read(json, "rowFilledMoveUpTime", settings.rowFilledMoveUpTime);
  SettingsJson::Read(json, "rowFilledMoveUpEase", settings.rowFilledMoveUpEase);
  SettingsJson::Read(json, "figureShiningMax", settings.figureShiningMax);
  SettingsJson::Read(json, "figureShiningTime", settings.figureShiningTime);
  SettingsJson::Read(json, "figureShiningEase", settings.figureShiningEase);
  SettingsJson::Read(json, "forceToFallToPieces", settings.forceToFallToPieces);
  SettingsJson::Read(json, "downForceComponent", settings.downForceComponent);
  SettingsJson::Read(json, "randomAngle", settings.randomAngle);
  SettingsJson::Read(json, "fallToPiecesTime", settings.fallToPiecesTime);
  SettingsJson::Read(json, "isGravityEnabled", settings.isGravityEnabled);
  SettingsJson::Read(json, "fadeFieldTime", settings.fadeFieldTime);
  SettingsJson::Read(json, "delayAfterFieldFading", settings.delayAfterFieldFading);
  SettingsJson::Read(json, "fadeFieldEase", settings.fadeFieldEase);
}

}  // namespace Game::Shapes
