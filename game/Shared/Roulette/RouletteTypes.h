#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game {

// How a spin of the day is paid for.
enum class SpinType : std::int32_t { Free = 0, Rewarded = 1 };

// The gift kind a sector holds.
enum class RouletteGiftType : std::int32_t {
  Coins = 0,
  Undo = 1,
  SortBallsSkin = 2,
  ShapesBlockSkin = 3,
  AddBottle = 4,
  ShapesHint = 5,
  CoinsMedium = 6,
  CoinsLarge = 7,
};

// The weight class of a sector: the history multiplier of a drawn sector moves weight toward lower classes.
enum class ProbabilityType : std::int32_t { None = 0, Low = 1, Medium = 2, High = 3 };

}  // namespace Game

// The configuration and the save write these three by name.
MORDANE_ENUM_NAMES(Game::SpinType, {Game::SpinType::Free, "Free"}, {Game::SpinType::Rewarded, "Rewarded"});
MORDANE_ENUM_NAMES(Game::RouletteGiftType, {Game::RouletteGiftType::Coins, "Coins"},
                   {Game::RouletteGiftType::Undo, "Undo"}, {Game::RouletteGiftType::SortBallsSkin, "SortBallsSkin"},
                   {Game::RouletteGiftType::ShapesBlockSkin, "ShapesBlockSkin"},
                   {Game::RouletteGiftType::AddBottle, "AddBottle"}, {Game::RouletteGiftType::ShapesHint, "ShapesHint"},
                   {Game::RouletteGiftType::CoinsMedium, "CoinsMedium"},
                   {Game::RouletteGiftType::CoinsLarge, "CoinsLarge"});
MORDANE_ENUM_NAMES(Game::ProbabilityType, {Game::ProbabilityType::None, "None"}, {Game::ProbabilityType::Low, "Low"},
                   {Game::ProbabilityType::Medium, "Medium"}, {Game::ProbabilityType::High, "High"});
