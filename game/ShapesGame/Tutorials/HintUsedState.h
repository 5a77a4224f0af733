#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/EnumNames.h"

namespace Game::Shapes {

// How the player used the hint button while the hint tutorial's hand pointed at it.
enum class HintUsedState : std::int32_t { Used = 0, AdCompleted = 1, AdUncompleted = 2, No = 3 };

// A press of the hint button as the hint wallet reports it: from the stock, or through a rewarded ad
// (none when no ad could be tried).
inline HintUsedState HintUsedStateOf(bool hasFreeHints, std::optional<bool> usedAdSuccessfully) {
  if (hasFreeHints) return HintUsedState::Used;
  if (!usedAdSuccessfully) return HintUsedState::No;
  return *usedAdSuccessfully ? HintUsedState::AdCompleted : HintUsedState::AdUncompleted;
}

}  // namespace Game::Shapes

MORDANE_ENUM_NAMES(Game::Shapes::HintUsedState, {Game::Shapes::HintUsedState::Used, "Used"},
                   {Game::Shapes::HintUsedState::AdCompleted, "AdCompleted"},
                   {Game::Shapes::HintUsedState::AdUncompleted, "AdUncompleted"},
                   {Game::Shapes::HintUsedState::No, "No"});
