#pragma once

#include <memory>

#include "engine/signals/SignalBus.h"
#include "game/Challenges/ChallengeConfigs.h"
#include "game/Challenges/ChallengesLevelProvider.h"
#include "game/Challenges/ChallengesSaver.h"
#include "game/Challenges/Missions/LimitedMovesSystem.h"
#include "game/Shared/Views/Windows/IReviveOffers.h"
#include "game/SortGame/SortModeConfigs.h"

namespace Game {

// Extra moves for an ad: the challenge's amount and offer count in a challenge, the sort levels' amount and
// the level's own count of move packs outside challenges.
class ExtraMovesOffer final : public IExtraMovesOffer {
 public:
  struct Parts {
    std::shared_ptr<engine::SignalBus> signalBus;
    std::shared_ptr<LimitedMovesSystem> moves;
    std::shared_ptr<ChallengeConfigs> challengeConfigs;
    std::shared_ptr<SortModeConfigs> sortConfigs;
    std::shared_ptr<ChallengesLevelProvider> challenges;
    std::shared_ptr<ChallengesSaver> saver;
    std::shared_ptr<IMissionLevel> level;
  };
  explicit ExtraMovesOffer(Parts parts) : parts_(std::move(parts)) {}

  std::int32_t MovesPerAd() const override;
  engine::Task<bool> WatchAdForMoves(std::int32_t moves) override {
    return parts_.moves->WatchAdToGiveAdditionalMoves(moves);
  }
  void CountTakenOffer() override;

 private:
  Parts parts_;
};

}  // namespace Game
