#pragma once

#include <cstdint>
#include <vector>

#include "game/Shared/GameMode.h"
#include "game/Shared/GiftType.h"

namespace Game {

// One gift of a box.
struct GiftModel {
  GiftType Type = GiftType::ShapesHint;
  Game::GameMode GameMode = Game::GameMode::Mordane;
  std::int32_t Count = 0;

  bool operator==(const GiftModel&) const = default;
};

// The mode a gift belongs to: the shapes hint to the shapes mode, the extra bottle to the sort mode.
inline Game::GameMode GiftModeOf(GiftType type) {
  if (type == GiftType::ShapesHint) return Game::GameMode::Mordane;
  if (type == GiftType::SortAdditionalBottle) return Game::GameMode::Sort;
  return Game::GameMode::Undefined;
}

// A drawn gift box waiting to be opened.
struct GiftBoxModel {
  Game::GiftSource GiftSource = Game::GiftSource::Undefined;
  std::vector<GiftModel> Gifts;

  bool operator==(const GiftBoxModel&) const = default;
};

}  // namespace Game
