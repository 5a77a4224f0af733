#pragma once

#include <cstdint>
#include <optional>

#include "game/Shared/LevelFlow/CornerPlacement.h"
#include "game/Shared/Roulette/RouletteTypes.h"

// The roulette's signals, all declared by the roulette module. Plain records filled by the sender.
namespace Game {

// The home start asks for the first day evaluation (only the first firing counts).
struct InitializeRoulette {};
// The day's count-down ran out: the day is evaluated again.
struct ResetRoulette {};
// After each day evaluation (and the debug reset): the window and the buttons redraw.
struct RouletteUpdated {};
// A spin was counted; `SpinNumber` is the spins used today after it.
struct SpinUsed {
  Game::SpinType SpinType = Game::SpinType::Free;
  Game::RouletteGiftType RouletteGiftType = Game::RouletteGiftType::Coins;
  float Amount = 0;
  Game::ProbabilityType ProbabilityType = Game::ProbabilityType::None;
  std::int32_t SpinNumber = 0;
};
// The open button asks for the window; `SpinNumber` is the spins used today.
struct OpenRouletteWindow {
  std::int32_t SpinNumber = 0;
  bool IsCurrentlyOnLevel = false;
};
// The window is about to close; `SpinNumber` is the spins used today.
struct CloseRouletteWindow {
  std::int32_t SpinNumber = 0;
};
struct RouletteWindowOpened {};
struct RouletteWindowClosed {};
// An open button redrew while the roulette is active; the tutorial decides whether to show.
struct RouletteUnlocked {};
// After every attempt to place the in-level button: its corner, or none.
struct RouletteButtonPlacedOnLevel {
  std::optional<Game::Corner> Corner;
};

}  // namespace Game
