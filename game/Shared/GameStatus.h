#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game {

// How far the level flow has come; one bit each, and the status only ever holds one of them.
enum class GameState : std::int32_t {
  Initial = 1,
  AtHomeScreen = 2,
  LevelStarted = 4,
  TutorialStarted = 8,
  LevelCompleted = 16,
  LevelFailed = 32,
  LevelFailing = 64,
  LevelCompleting = 128,
  ReviveOffered = 256,
};

constexpr GameState operator|(GameState left, GameState right) {
  return static_cast<GameState>(static_cast<std::int32_t>(left) | static_cast<std::int32_t>(right));
}
// True when the two have a state in common.
constexpr bool Overlaps(GameState left, GameState right) {
  return (static_cast<std::int32_t>(left) & static_cast<std::int32_t>(right)) != 0;
}

// One status value; the holder makes a new one for every change, so a kept one keeps its state.
struct GameStatus {
  GameState State = GameState::Initial;

  // The whole value is compared, not single bits.
  bool IsFinalState() const {
    return State == GameState::LevelCompleted || State == GameState::LevelFailed || State == GameState::ReviveOffered;
  }
  bool IsPreFinalState() const { return State == GameState::LevelCompleting || State == GameState::LevelFailing; }
};

}  // namespace Game

MORDANE_ENUM_NAMES(Game::GameState, {Game::GameState::Initial, "Initial"}, {Game::GameState::AtHomeScreen, "AtHomeScreen"},
                   {Game::GameState::LevelStarted, "LevelStarted"}, {Game::GameState::TutorialStarted, "TutorialStarted"},
                   {Game::GameState::LevelCompleted, "LevelCompleted"}, {Game::GameState::LevelFailed, "LevelFailed"},
                   {Game::GameState::LevelFailing, "LevelFailing"}, {Game::GameState::LevelCompleting, "LevelCompleting"},
                   {Game::GameState::ReviveOffered, "ReviveOffered"});
