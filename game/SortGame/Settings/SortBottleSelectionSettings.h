#pragma once

#include <nlohmann/json.hpp>

namespace Game {

// The selection's settings ("Settings/Sort/SortBottleSelectionSettings"). `TakeAllBlocks` is the HUD's
// toggle (the pour rule does not read it); the i-th cube of a move starts i × DelayBetweenBlocksSelection
// seconds later, and the move's duration factor grows by the step per cube. The step's name holds a
// Cyrillic capital Es, as the asset writes it.
struct SortBottleSelectionSettings {
  bool TakeAllBlocks = false;
  float DelayBetweenBlocksSelection = 0;
  float DurationСoefficientStep = 0;
};

void from_json(const nlohmann::json& json, SortBottleSelectionSettings& settings);

}  // namespace Game
