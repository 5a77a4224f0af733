/*
 * Looks up challenge prices, rewards, unlock steps and stars in the loaded settings, with a
 * fallback wherever no entry matches, and registers the settings class.
 */
#include "game/Challenges/ChallengeConfigs.h"

#include "framework/Scripts/Utils/StringExtensions.h"
#include "framework/configs/AutoConfigurableRegistry.h"

namespace Game {

namespace {

// Uses find, so asking for a missing number does not add it to the map.
std::int32_t MappedOrZero(const IntMap& map, std::int32_t number) {
  const auto found = map.Entries.find(number);
  return found == map.Entries.end() ? 0 : found->second;
}

}  // namespace

std::int32_t ChallengesPricingConfig::PriceFor(std::int32_t number) const {
  return MappedOrZero(ChallengePrices, number);
}

std::int32_t ChallengesRewardsConfig::RewardFor(std::int32_t number) const {
  return MappedOrZero(ChallengesRewards, number);
}

std::int32_t ChallengesRewardsConfig::StarsReward(std::int32_t stars) const {
  // The lower bound is tested before the cast, which would turn a negative count into a huge one.
  // Three stars read index 2.
  if (stars < 1 || static_cast<std::size_t>(stars) > StarsAdditionalRewardSettings.size()) return 0;
  return StarsAdditionalRewardSettings[static_cast<std::size_t>(stars) - 1];
}

std::optional<std::int32_t> ChallengesUnlockStepConfig::StepFor(std::int32_t number) const {
  if (UnlockRules.empty()) return std::nullopt;
  for (const ChallengeUnlockRule& rule : UnlockRules) {
    if (rule.LevelNumber.From <= number && number <= rule.LevelNumber.To) return rule.Step;
  }
  // With rules for 5-10 and 11-20, number 3 gets the step of 5-10.
  return UnlockRules.front().Step;
}

std::int32_t StarsConfig::StarsFor(double left) const {
  for (const StarsAccordance& entry : StarsAccordances) {
    // Both ends count, but a fraction can fall between ranges: 5.5 matches neither 0-5 nor 6-10.
    if (entry.Gap.From <= left && left <= entry.Gap.To) return entry.StarsCount;
  }
  return 0;
}

bool ChallengeUnlockedWindowConfig::NeedToNotify(const std::string& id) const {
  // With an interval of 3, the same id is held back at counter 2 and allowed at 3.
  const bool announcedLately = ShowCounter < LevelsCountInterval && !LastChallengeToNotify.empty() &&
                               Corvath::Utils::StringExtensions::EqualsIgnoreCase(LastChallengeToNotify, id);
  return !announcedLately;
}

}  // namespace Game

MORDANE_AUTO_CONFIGURABLE(ChallengeConfigs, Game::ChallengeConfigs)
