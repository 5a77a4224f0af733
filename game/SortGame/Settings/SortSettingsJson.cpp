// The readers of the sort mode's six settings assets: a member missing from an asset keeps its default.
#include <stdexcept>
#include <string>

#include "engine/templates/JsonMath.h"
#include "engine/world/Collider.h"
#include "game/ShapesGame/Settings/SettingsJson.h"
#include "game/SortGame/Settings/SortBottleAnimationsSettings.h"
#include "game/SortGame/Settings/SortBottleCapsSettings.h"
#include "game/SortGame/Settings/SortBottleSelectionSettings.h"
#include "game/SortGame/Settings/SortCubeAnimationsSettings.h"
#include "game/SortGame/Settings/SortGameFieldElementsContainer.h"
#include "game/SortGame/Settings/SortLayersProvider.h"

namespace Game {

using Shapes::SettingsJson;

void from_json(const nlohmann::json& json, SortLayersProvider& layers) {
  int layer = -1;
  SettingsJson::Read(json, "BottleLayer", layer);
  if (layer < 0) return;
  if (layer >= engine::Collider::kLayerCount) {
    throw std::invalid_argument("\"BottleLayer\" is no layer: " + std::to_string(layer));
  }
  layers.BottleLayer = 1u << layer;
}

void from_json(const nlohmann::json& json, SortCubeAnimationsSettings& settings) {
  SettingsJson::Read(json, "CubeRaiseDuration", settings.CubeRaiseDuration);
  SettingsJson::Read(json, "CubeRaiseEase", settings.CubeRaiseEase);
  SettingsJson::Read(json, "CubePutDownDuration", settings.CubePutDownDuration);
  SettingsJson::Read(json, "CubePutDownEase", settings.CubePutDownEase);
  SettingsJson::Read(json, "CubeMoveToAnotherBottleDuration", settings.CubeMoveToAnotherBottleDuration);
  SettingsJson::Read(json, "CubeMoveToAnotherBottleEase", settings.CubeMoveToAnotherBottleEase);
  SettingsJson::Read(json, "CubeMoveDownDuration", settings.CubeMoveDownDuration);
  SettingsJson::Read(json, "CubeMoveDownEase", settings.CubeMoveDownEase);
  SettingsJson::Read(json, "LastCubeMoveDownEase", settings.LastCubeMoveDownEase);
  SettingsJson::Read(json, "BottleCompletedCubesPosOffset", settings.BottleCompletedCubesPosOffset);
  SettingsJson::Read(json, "BottleCompletedCubesPosOffsetMult", settings.BottleCompletedCubesPosOffsetMult);
  SettingsJson::Read(json, "BottleCompletedCubeMoveUpSpeed", settings.BottleCompletedCubeMoveUpSpeed);
  SettingsJson::Read(json, "BottleCompletedCubeMoveDownSpeed", settings.BottleCompletedCubeMoveDownSpeed);
}

void from_json(const nlohmann::json& json, SortGameFieldElementsContainer& elements) {
  SettingsJson::Read(json, "BottleTemplate", elements.BottleTemplate);
  SettingsJson::Read(json, "SortCubeTemplate", elements.SortCubeTemplate);
  SettingsJson::Read(json, "BottleGapTemplate", elements.BottleGapTemplate);
}

void from_json(const nlohmann::json& json, SortBottleAnimationsSettings& settings) {
  SettingsJson::Read(json, "EmptyBottleScaleDuration", settings.EmptyBottleScaleDuration);
  SettingsJson::Read(json, "EmptyBottleScaleEase", settings.EmptyBottleScaleEase);
  SettingsJson::Read(json, "DelayBetweenBottles", settings.DelayBetweenBottles);
}

void from_json(const nlohmann::json& json, SortBottleSelectionSettings& settings) {
  SettingsJson::Read(json, "TakeAllBlocks", settings.TakeAllBlocks);
  SettingsJson::Read(json, "DelayBetweenBlocksSelection", settings.DelayBetweenBlocksSelection);
  SettingsJson::Read(json, "DurationСoefficientStep", settings.DurationСoefficientStep);
}

namespace Settings {

void from_json(const nlohmann::json& json, BottleCapsWithBottleSkinsSettings& placement) {
  SettingsJson::Read(json, "bottleSkinId", placement.bottleSkinId);
  SettingsJson::Read(json, "capScale", placement.capScale);
  SettingsJson::Read(json, "capSealedPositionOffset", placement.capSealedPositionOffset);
}

void from_json(const nlohmann::json& json, BottleCap& entry) {
  SettingsJson::Read(json, "group", entry.group);
  SettingsJson::Read(json, "cap", entry.cap);
  SettingsJson::Read(json, "bottleCapsWithBottleSkinsSettingsList", entry.bottleCapsWithBottleSkinsSettingsList);
}

}  // namespace Settings

void from_json(const nlohmann::json& json, SortBottleCapsSettings& settings) {
  SettingsJson::Read(json, "bottleCaps", settings.bottleCaps);
}

const Settings::BottleCap* SortBottleCapsSettings::GetById(const std::string& groupId) const {
  for (const Settings::BottleCap& entry : bottleCaps) {
    if (entry.group == groupId) return &entry;
  }
  return bottleCaps.empty() ? nullptr : &bottleCaps.front();
}

}  // namespace Game
