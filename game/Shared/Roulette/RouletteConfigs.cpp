/*
 * Looks up spin allowances, class multipliers and excluded levels in the roulette configuration by
 * linear search, and registers that configuration with the framework. The lookups that return an
 * entry's number throw when it is missing, so a gap in the configuration shows at the call instead
 * of passing as a zero. The level check answers false instead.
 */
#include "game/Shared/Roulette/RouletteConfigs.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "framework/Scripts/Utils/StringExtensions.h"
#include "framework/configs/AutoConfigurableRegistry.h"

namespace Game {

std::int32_t SpinsConfigs::GetMaxSpinsNumber(Game::SpinType type) const {
  const auto found =
      std::find_if(SpinsList.begin(), SpinsList.end(), [type](const SpinData& spin) { return spin.SpinType == type; });
  if (found == SpinsList.end()) {
    throw std::invalid_argument("roulette_spins has no entry for the spin type " + engine::EnumToName(type));
  }
  return found->Count;
}

std::int32_t SpinsConfigs::GetOverallMaxSpinsNumber() const {
  // Adds up the entries as listed, so a type listed twice counts twice here, while
  // GetMaxSpinsNumber reads just its first entry. An empty list gives 0.
  return std::accumulate(SpinsList.begin(), SpinsList.end(), 0,
                         [](std::int32_t sum, const SpinData& spin) { return sum + spin.Count; });
}

float RouletteProbabilityConfigs::MultiplierOf(Game::ProbabilityType type) const {
  const auto found = std::find_if(ProbabilityTypesList.begin(), ProbabilityTypesList.end(),
                                  [type](const ProbabilityTypesData& entry) { return entry.ProbabilityType == type; });
  if (found == ProbabilityTypesList.end()) {
    throw std::invalid_argument("roulette_sectors_probabilities has no multiplier for the class " +
                                engine::EnumToName(type));
  }
  return found->Multiplier;
}

bool RouletteConfigs::IsModeLevelPassed(std::string_view mode, std::int32_t level) const {
  const auto& entries = MainConfigs.ExcludedLevels;
  const auto found = std::find_if(entries.begin(), entries.end(), [mode](const LevelInfo& entry) {
    return Corvath::Utils::StringExtensions::EqualsIgnoreCase(entry.Mode, mode);
  });
  // An unlisted mode fails for every level, whereas a mode listed with an empty ExLevels passes
  // for every level.
  if (found == entries.end()) return false;
  return std::find(found->ExLevels.begin(), found->ExLevels.end(), level) == found->ExLevels.end();
}

}  // namespace Game

MORDANE_AUTO_CONFIGURABLE(RouletteConfigs, Game::RouletteConfigs)
