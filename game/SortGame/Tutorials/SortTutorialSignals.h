#pragma once

#include <cstdint>
#include <string>

#include "engine/core/EnumNames.h"

// The sort tutorials' signals; analytics follows them.
namespace Game {

struct SortTutorialStarted {
  std::int32_t Level = 0;
};
struct SortTutorialEnded {
  std::int32_t Level = 0;
  std::string Result;
};

// What the player did with the extra bottle the hint pointed at.
enum class FlaskUsedState : std::int32_t { Used = 0, AdCompleted = 1, AdUncompleted = 2, No = 3 };

struct AdditionalFlaskTutorialSignal {
  std::int32_t Level = 0;
  Game::FlaskUsedState FlaskUsedState = Game::FlaskUsedState::No;
  std::string Result;
};

}  // namespace Game

MORDANE_ENUM_NAMES(Game::FlaskUsedState, {Game::FlaskUsedState::Used, "Used"},
                   {Game::FlaskUsedState::AdCompleted, "AdCompleted"},
                   {Game::FlaskUsedState::AdUncompleted, "AdUncompleted"}, {Game::FlaskUsedState::No, "No"});
