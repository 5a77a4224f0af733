#pragma once

#include <cstdint>
#include <string>

#include "game/Challenges/ChallengeConfigs.h"

namespace Game {

// The five faces of a challenge card.
enum class ChallengeCardState { NotAvailable = 0, Locked = 1, Unlocked = 2, Completed = 3, CompletePrevious = 4 };

// What a card knows of its challenge when it refreshes.
struct ChallengeCardFacts {
  bool available = false;
  bool completed = false;
  bool previousCompleted = false;
  bool bought = false;
};

struct ChallengeCards {
  // Not reachable yet; else completed; else bought or for sale once the previous one is won; else waiting.
  static ChallengeCardState StateOf(const ChallengeCardFacts& facts);
  // "Reach \n{mode} \nLevel {target}": the shapes mode reads "Shapes", the others their names.
  static std::string ReachText(const ModeLevelRule& rule);
};

// The prices of the cards in creation order: the configured price, else the previous price plus the step.
class ChallengePrices {
 public:
  std::int32_t Next(const ChallengesPricingConfig& pricing, std::int32_t number);

 private:
  std::int32_t last_ = 0;
};

}  // namespace Game
