/*
 * Answers how many coins the current challenge pays by joining two services: the provider gives
 * the current challenge's configuration and the loader finds the loaded data for it. Nothing is
 * cached here, so each call reflects both as they stand.
 */
#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "game/Challenges/ChallengeLevelsLoader.h"
#include "game/Challenges/ChallengesLevelProvider.h"
#include "game/Shared/Currencies/ChallengeLevelReward.h"

namespace Game {

// The reward of the loaded challenge that is the current one.
class LoadedChallengeCoins final : public ICurrentChallengeCoins {
 public:
  using Inject = engine::Constructor<std::shared_ptr<ChallengesLevelProvider>, std::shared_ptr<ChallengeLevelsLoader>>;
  LoadedChallengeCoins(std::shared_ptr<ChallengesLevelProvider> challenges, std::shared_ptr<ChallengeLevelsLoader> loader)
      : challenges_(std::move(challenges)), loader_(std::move(loader)) {}

  std::optional<std::int32_t> CurrentChallengeCoins() const override {
    const auto& current = challenges_->CurrentChallengeConfig();
    const ChallengeData* loaded = current ? loader_->Find(*current) : nullptr;
    // No current challenge and one the loader does not find both give nullopt, which differs from
    // a reward of 0 coins.
    if (!loaded) return std::nullopt;
    return loaded->Reward->Coins;
  }

 private:
  std::shared_ptr<ChallengesLevelProvider> challenges_;
  std::shared_ptr<ChallengeLevelsLoader> loader_;
};

}  // namespace Game
