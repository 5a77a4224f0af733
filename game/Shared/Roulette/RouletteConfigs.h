#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/configs/ConfigClass.h"
#include "framework/configs/ConfigJson.h"
#include "game/Shared/Roulette/RouletteTypes.h"

namespace Game {

// The levels of one mode on which the in-level roulette button is not placed.
struct LevelInfo {
  std::string Mode;
  std::vector<std::int32_t> ExLevels;
};

// "roulette_main_configs". `ResetTime` is the day's start on network time, "HH:MM:SS"; `Timer` the hours
// after which a stored day start is stale.
struct RouletteMainConfigs {
  bool IsEnabled = false;
  std::int32_t MinLevel = 0;
  bool CheckShop = false;
  std::string ResetTime = "00:00:00";
  std::int32_t Timer = 24;
  std::vector<LevelInfo> ExcludedLevels;
};

// The daily allowance of one spin type (also a used-spin count of the save).
struct SpinData {
  Game::SpinType SpinType = Game::SpinType::Free;
  std::int32_t Count = 0;
};

// "roulette_spins".
struct SpinsConfigs {
  std::vector<SpinData> SpinsList;

  // The count of the first entry of the type; std::invalid_argument when the type has none.
  std::int32_t GetMaxSpinsNumber(Game::SpinType type) const;
  std::int32_t GetOverallMaxSpinsNumber() const;
};

// The history multiplier of a weight class.
struct ProbabilityTypesData {
  Game::ProbabilityType ProbabilityType = Game::ProbabilityType::None;
  float Multiplier = 1;
};

// "roulette_sectors_probabilities": row r holds the base weights of the day's (r+1)-th spin, the last row
// every later one; each sector has a class, each class a multiplier.
struct RouletteProbabilityConfigs {
  std::int32_t SectorsNumber = 8;
  std::vector<std::vector<float>> SectorsProbabilities;
  std::vector<Game::ProbabilityType> ProbabilityDistributions;
  std::vector<ProbabilityTypesData> ProbabilityTypesList;

  // The multiplier of the first entry of the class; std::invalid_argument when the class has none.
  float MultiplierOf(Game::ProbabilityType type) const;
};

// One sector's gift kind and amount.
struct RouletteGiftsData {
  RouletteGiftType GiftType = RouletteGiftType::Coins;
  float Value = 0;
};

// "roulette_gifts": one entry per sector, in sector order.
struct RouletteGiftsConfigs {
  std::vector<RouletteGiftsData> GiftsList;
};

// "roulette_tutorial".
struct RouletteTutorialConfig {
  bool ShowTutorial = false;
};

// The roulette's remote configuration, filled once at start.
struct RouletteConfigs {
  RouletteMainConfigs MainConfigs;
  SpinsConfigs Spins;
  RouletteProbabilityConfigs SectorsProbabilities;
  RouletteGiftsConfigs Gifts;
  RouletteTutorialConfig Tutorial;

  // True when the first entry naming the mode (letter case ignored) does not list the level; false when it
  // lists it or no entry names the mode.
  bool IsModeLevelPassed(std::string_view mode, std::int32_t level) const;

  static void DescribeConfig(Corvath::Configs::ConfigDescriber<RouletteConfigs>& config) {
    config.Json("MainConfigs", &RouletteConfigs::MainConfigs, {.key = "roulette_main_configs"})
        .Json("Spins", &RouletteConfigs::Spins, {.key = "roulette_spins"})
        .Json("SectorsProbabilities", &RouletteConfigs::SectorsProbabilities, {.key = "roulette_sectors_probabilities"})
        .Json("Gifts", &RouletteConfigs::Gifts, {.key = "roulette_gifts"})
        .Json("Tutorial", &RouletteConfigs::Tutorial, {.key = "roulette_tutorial"});
  }
};

MORDANE_CONFIG_RECORD(LevelInfo, Mode, ExLevels)
MORDANE_CONFIG_RECORD(RouletteMainConfigs, IsEnabled, MinLevel, CheckShop, ResetTime, Timer, ExcludedLevels)
MORDANE_CONFIG_RECORD(SpinData, SpinType, Count)
MORDANE_CONFIG_RECORD(SpinsConfigs, SpinsList)
MORDANE_CONFIG_RECORD(ProbabilityTypesData, ProbabilityType, Multiplier)
MORDANE_CONFIG_RECORD(RouletteProbabilityConfigs, SectorsNumber, SectorsProbabilities, ProbabilityDistributions,
                      ProbabilityTypesList)
MORDANE_CONFIG_RECORD(RouletteGiftsData, GiftType, Value)
MORDANE_CONFIG_RECORD(RouletteGiftsConfigs, GiftsList)
MORDANE_CONFIG_RECORD(RouletteTutorialConfig, ShowTutorial)

}  // namespace Game
