/*
 * Decides a card's face, the text of its goal and its price. The first two depend on their
 * arguments alone, the price also on the calls before it.
 */
#include "game/Challenges/Views/ChallengeCards.h"

namespace Game {

ChallengeCardState ChallengeCards::StateOf(const ChallengeCardFacts& facts) {
  if (!facts.available) return ChallengeCardState::NotAvailable;
  if (facts.completed) return ChallengeCardState::Completed;
  if (!facts.previousCompleted) return ChallengeCardState::CompletePrevious;
  return facts.bought ? ChallengeCardState::Unlocked : ChallengeCardState::Locked;
}

std::string ChallengeCards::ReachText(const ModeLevelRule& rule) {
  std::string mode;
  switch (rule.Mode) {
    case ChallengeRuleMode::Mordane: mode = "Shapes"; break;
    case ChallengeRuleMode::Sort: mode = "Sort"; break;
    case ChallengeRuleMode::TimeAttack: mode = "TimeAttack"; break;
  }
  return "Reach \n" + mode + " \nLevel " + std::to_string(rule.TargetLevel);
}

std::int32_t ChallengePrices::Next(const ChallengesPricingConfig& pricing, std::int32_t number) {
  const std::int32_t configured = pricing.PriceFor(number);
  // With a step of 50, configured prices of 100, 0 and 0 give 100, 150 and 200, so ask once per
  // card.
  last_ = configured > 0 ? configured : last_ + pricing.PriceIncrementStep;
  return last_;
}

}  // namespace Game
