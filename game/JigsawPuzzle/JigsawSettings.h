#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector.h"
#include "engine/templates/JsonMath.h"
#include "engine/tweens/Ease.h"
#include "game/Shared/Settings/SettingsJson.h"

namespace Game {

// Where the tiles of the current picture stand: the grid's centre and the step between tiles.
struct JigsawFieldSettingsData {
  engine::Vector3 chipStartPosition;
  engine::Vector3 chipIndention = engine::Vector3(1, 0, 1);
};

// The physics layers the tiles' colliders are on.
struct JigsawLayersProvider {
  std::uint32_t ChipLayer = 1u << 8;
};

// The templates a picture and a tile are made from.
struct JigsawGalleryElementsContainer {
  std::string PuzzleParent = "World/JigsawPuzzleParent";
  std::string Chip = "World/JigsawChip";
};

struct JigsawGallerySetupSettings {
  float DistanceBetweenPuzzles = 10;
};

struct JigsawGalleryAnimationSettings {
  float ScrollDuration = 0.4f;
  engine::Ease ScrollEase = engine::Ease::OutQuad;
  float ScaleUpCoefficient = 1.1f;
  float ScaleDuration = 0.15f;
  engine::Ease ScaleEase = engine::Ease::OutQuad;
};

struct JigsawInputSettings {
  float ScrollThreshold = 60;
};

MORDANE_SETTINGS_RECORD(JigsawFieldSettingsData, chipStartPosition, chipIndention)
MORDANE_SETTINGS_RECORD(JigsawLayersProvider, ChipLayer)
MORDANE_SETTINGS_RECORD(JigsawGalleryElementsContainer, PuzzleParent, Chip)
MORDANE_SETTINGS_RECORD(JigsawGallerySetupSettings, DistanceBetweenPuzzles)
MORDANE_SETTINGS_RECORD(JigsawGalleryAnimationSettings, ScrollDuration, ScrollEase, ScaleUpCoefficient, ScaleDuration,
                        ScaleEase)
MORDANE_SETTINGS_RECORD(JigsawInputSettings, ScrollThreshold)

}  // namespace Game
