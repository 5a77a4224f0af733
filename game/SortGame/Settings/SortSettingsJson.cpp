// The readers of the sort mode's six settings assets: a member missing from an asset keeps its default.
#include <stdexcept>
#include <string>

#include "engine/templates/JsonMath.h"
#include "engine/world/Collider.h"
#include "game/Shared/Settings/SettingsJson.h"
#include "game/SortGame/Settings/SortBottleAnimationsSettings.h"
#include "game/SortGame/Settings/SortBottleCapsSettings.h"
#include "game/SortGame/Settings/SortBottleSelectionSettings.h"
#include "game/SortGame/Settings/SortCubeAnimationsSettings.h"
#include "game/SortGame/Settings/SortGameFieldElementsContainer.h"
#include "game/SortGame/Settings/SortLayersProvider.h"

namespace Game {

void from_json(const nlohmann::json& json, SortLayersProvider& layers) {
  // Stands for a missing member: if nothing is read, the value stays negative and the mask keeps
  // its default. A negative number in the asset ends the same way.
  int layer = -1;
  SettingsJson::Read(json, "BottleLayer", layer);
  if (layer < 0) return;
  // The range check has to come before the shift, because shifting a 32-bit value by 32 or more is
  // undefined.
  if (layer >= engine::Collider::kLayerCount) {
    throw std::invalid_argument("\"BottleLayer\" is no layer: " + std::to_string(layer));
  }
  // Turns the layer number into a mask with one bit set; layer 3, for example, gives 8.
  layers.BottleLayer = 1u << layer;
}

void from_json(const nlohmann::json& json, SortCubeAnimationsSettings& settings) {
  MORDANE_SETTINGS_MEMBERS(json, settings, CubeRaiseDuration, CubeRaiseEase, CubePutDownDuration, CubePutDownEase,
                           CubeMoveToAnotherBottleDuration, CubeMoveToAnotherBottleEase, CubeMoveDownDuration,
                           CubeMoveDownEase, LastCubeMoveDownEase, BottleCompletedCubesPosOffset,
                           BottleCompletedCubesPosOffsetMult, BottleCompletedCubeMoveUpSpeed,
                           BottleCompletedCubeMoveDownSpeed);
}

void from_json(const nlohmann::json& json, SortGameFieldElementsContainer& elements) {
  MORDANE_SETTINGS_MEMBERS(json, elements, BottleTemplate, SortCubeTemplate, BottleGapTemplate);
}

void from_json(const nlohmann::json& json, SortBottleAnimationsSettings& settings) {
  MORDANE_SETTINGS_MEMBERS(json, settings, EmptyBottleScaleDuration, EmptyBottleScaleEase, DelayBetweenBottles);
}

void from_json(const nlohmann::json& json, SortBottleSelectionSettings& settings) {
  // The Es in the last name is Cyrillic, as in the struct's declaration. A Latin C looks the same
  // but would name a member that does not exist.
  MORDANE_SETTINGS_MEMBERS(json, settings, TakeAllBlocks, DelayBetweenBlocksSelection, DurationСoefficientStep);
}

namespace Settings {

// Sits in the namespace of its type because the JSON library finds from_json by argument-dependent
// lookup. The reader of a cap entry relies on it for the elements of its placement list.
void from_json(const nlohmann::json& json, BottleCapsWithBottleSkinsSettings& placement) {
  MORDANE_SETTINGS_MEMBERS(json, placement, bottleSkinId, capScale, capSealedPositionOffset);
}

void from_json(const nlohmann::json& json, BottleCap& entry) {
  MORDANE_SETTINGS_MEMBERS(json, entry, group, cap, bottleCapsWithBottleSkinsSettingsList);
}

}  // namespace Settings

// Each element of the list goes through the BottleCap reader above, which in turn reads the
// placements.
void from_json(const nlohmann::json& json, SortBottleCapsSettings& settings) {
  MORDANE_SETTINGS_MEMBERS(json, settings, bottleCaps);
}

// With duplicate groups the first entry wins. The pointer refers into bottleCaps, so it is valid
// only while these settings live and the list is not changed.
const Settings::BottleCap* SortBottleCapsSettings::GetById(const std::string& groupId) const {
  for (const Settings::BottleCap& entry : bottleCaps) {
    if (entry.group == groupId) return &entry;
  }
  // An unknown id falls back to the first entry; the empty list is tested first because front() on
  // an empty vector is undefined.
  return bottleCaps.empty() ? nullptr : &bottleCaps.front();
}

}  // namespace Game
