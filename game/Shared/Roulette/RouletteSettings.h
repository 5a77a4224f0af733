#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/templates/JsonMath.h"
#include "framework/configs/ConfigJson.h"
#include "game/Shared/LevelFlow/CornerPlacement.h"
#include "game/Shared/Roulette/RouletteTypes.h"

namespace Game {

// The icon of one gift kind.
struct GiftsData {
  RouletteGiftType GiftType = RouletteGiftType::Coins;
  std::string Icon;
};

// "Settings/Roulette": the templates of a sector's gift view and of the won gift's, and each kind's icon.
struct RouletteSettings {
  std::string SectorGiftTemplate = "UI/RouletteSectorGiftView";
  std::string ResultGiftTemplate = "UI/RouletteResultGiftView";
  std::vector<GiftsData> GiftsList;

  // The icon of the first entry of the kind; std::invalid_argument when the kind has none.
  const std::string& IconOf(RouletteGiftType type) const;
};

// A candidate place of the in-level button: its outer edges' offset from the named canvas corner.
using AudioAdPlacement = Game::GameViewElementPlacement;

// "Settings/Roulette": where the in-level roulette button may sit, per mode, in the order tried.
struct OpenRouletteButtonPlacementSettings {
  engine::Vector2 ButtonSize{};
  // Added to the width and the height for the overlap test.
  float ButtonOutline = 0;
  float OffsetFromMordaneCubeCenter = 0;
  float OffsetFromSortBottleTop = 0;
  std::vector<AudioAdPlacement> MordaneGamePlacements;
  std::vector<AudioAdPlacement> SortGamePlacements;
};

MORDANE_CONFIG_RECORD(GiftsData, GiftType, Icon)
MORDANE_CONFIG_RECORD(RouletteSettings, SectorGiftTemplate, ResultGiftTemplate, GiftsList)
MORDANE_CONFIG_RECORD(OpenRouletteButtonPlacementSettings, ButtonSize, ButtonOutline, OffsetFromMordaneCubeCenter,
                      OffsetFromSortBottleTop, MordaneGamePlacements, SortGamePlacements)

}  // namespace Game
