#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/configs/ConfigJson.h"
#include "game/Shared/GiftType.h"

namespace Game {

// A pair of the configuration: {"Item1": first, "Item2": second}.
struct IntPair {
  std::int32_t Item1 = 0;
  std::int32_t Item2 = 0;
};
MORDANE_CONFIG_RECORD(IntPair, Item1, Item2)

// One gift a box of a source may hold.
struct GiftTypeConfig {
  Game::GiftType GiftType = Game::GiftType::ShapesHint;
  // The places of the box (1 and 2) the gift may fill.
  std::vector<std::int32_t> GiftPlaces;
  // (first, last) ranges of the source's box counter in which the gift may be drawn; a negative last is
  // open-ended.
  std::vector<IntPair> BoxRanges;
  // Weight in the draw.
  std::int32_t Probability = 0;
};
MORDANE_CONFIG_RECORD(GiftTypeConfig, GiftType, GiftPlaces, BoxRanges, Probability)

// The gifts of one gift source; the source is written by name.
struct GiftBoxTypeConfig {
  Game::GiftSource GiftSource = Game::GiftSource::Undefined;
  std::vector<GiftTypeConfig> GiftTypes;
};
MORDANE_CONFIG_RECORD(GiftBoxTypeConfig, GiftSource, GiftTypes)

// "giftbox_system_ver1": one entry per gift source; an Undefined entry serves every source without one.
struct GiftBoxSystemConfig {
  std::vector<GiftBoxTypeConfig> GiftBoxes;

  // The source's first entry, else the first Undefined one, else none.
  const GiftBoxTypeConfig* GetConfig(Game::GiftSource source) const;
};
MORDANE_CONFIG_RECORD(GiftBoxSystemConfig, GiftBoxes)

}  // namespace Game
