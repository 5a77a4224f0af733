/*
 * Works out what a watched level-end ad adds to the coins, and the texts that go with it. Both
 * functions pick the rule by the config's concrete type, and neither keeps any state.
 */
#include "game/Shared/Views/Windows/LevelBonus.h"

#include <algorithm>

namespace Game {
namespace {

// A watched bonus ad never takes coins away: an amount below the level's reward, or a multiplier below 1,
// from a remote record adds nothing.
std::int32_t Added(std::int32_t increase) { return std::max<std::int32_t>(increase, 0); }

}  // namespace

std::string LevelBonus::OfferLabel(const CoinsAdditionalRewardConfig& config, std::int32_t levelReward) {
  if (const auto* fixed = dynamic_cast<const FixedAmountConfig*>(&config)) {
    return "+" + std::to_string(fixed->AdditionalCoins);
  }
  if (const auto* multiplier = dynamic_cast<const FixedMultiplierConfig*>(&config)) {
    return "+" + std::to_string(multiplier->Multiplier * levelReward);
  }
  // Other kinds, the roulette among them, have no label.
  return {};
}

LevelBonusGrant LevelBonus::Grant(const CoinsAdditionalRewardConfig* config, std::int32_t levelReward,
                                  std::int32_t rouletteMultiplier) {
  if (const auto* fixed = dynamic_cast<const FixedAmountConfig*>(config)) {
    // The fixed amount counts as the total: 100 on a reward of 30 adds 70, though the label reads
    // "+100".
    const std::int32_t increase = Added(fixed->AdditionalCoins - levelReward);
    return {increase, "FixedCoinsAmount", std::to_string(increase)};
  }
  if (const auto* multiplier = dynamic_cast<const FixedMultiplierConfig*>(config)) {
    // The reward itself is left out: 30 times 3 adds 60.
    return {Added(levelReward * (multiplier->Multiplier - 1)), "FixedCoinsMultiplier",
            "x" + std::to_string(multiplier->Multiplier)};
  }
  if (dynamic_cast<const RouletteMultiplierConfig*>(config) != nullptr) {
    return {Added(levelReward * (rouletteMultiplier - 1)), "RouletteMultiplier",
            "x" + std::to_string(rouletteMultiplier)};
  }
  // A null config fails each cast and ends here, with offerType "None".
  return {};
}

}  // namespace Game
