#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"
#include "game/Shared/GiftBoxModel.h"

namespace Game {

// How many boxes of a source the player has had.
struct GiftBoxStatisticsData {
  Game::GiftSource GiftSource = Game::GiftSource::Undefined;
  std::int32_t Counter = 0;

  bool operator==(const GiftBoxStatisticsData&) const = default;
};

// The pending gift boxes (oldest first) and the per-source box counters; the counters stay absent until the
// first home start seeds them from the player's progress. Enumerations are written by name like every
// record's (numbers are read too).
struct GiftBoxSave : Corvath::Saves::ISaveComponent {
  std::vector<GiftBoxModel> GiftBoxes;
  std::optional<std::vector<GiftBoxStatisticsData>> GiftBoxesStats;
};

CORVATH_SAVE_FIELDS(GiftModel, Type, GameMode, Count)
CORVATH_SAVE_FIELDS(GiftBoxModel, GiftSource, Gifts)
CORVATH_SAVE_FIELDS(GiftBoxStatisticsData, GiftSource, Counter)
CORVATH_SAVE_FIELDS(GiftBoxSave, GiftBoxes, GiftBoxesStats)

}  // namespace Game

CORVATH_SAVE_COMPONENT(Game::GiftBoxSave, "GiftBoxSave");
