#pragma once

#include <memory>

#include "engine/signals/SignalBus.h"
#include "game/Challenges/ChallengeConfigs.h"
#include "game/Challenges/ChallengesLevelProvider.h"
#include "game/Challenges/ChallengesSaver.h"
#include "game/Challenges/Missions/LimitedMovesSystem.h"
#include "game/Challenges/Missions/LimitedTimeSystem.h"
#include "game/Shared/Views/Windows/IReviveOffers.h"
#include "game/SortGame/SortModeConfigs.h"
#include "game/TimeAttack/TimeAttackSaver.h"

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

  std::int32_t AmountPerAd() const override;
  engine::Task<bool> WatchAdFor(std::int32_t moves) override {
    return parts_.moves->WatchAdToGiveAdditionalMoves(moves);
  }
  void CountTakenOffer() override;

 private:
  Parts parts_;
};

// Extra seconds for an ad on a limited-time challenge, counted against the challenge's offers; on a
// time-attack level the time attack's amount, counted (and saved at once) in "TimeAttackSave".
class ExtraTimeOffer final : public IExtraTimeOffer {
 public:
  ExtraTimeOffer(std::shared_ptr<LimitedTimeSystem> clock, std::shared_ptr<ChallengeConfigs> configs,
                 std::shared_ptr<ChallengesLevelProvider> challenges, std::shared_ptr<ChallengesSaver> saver,
                 std::shared_ptr<TimeAttackSaver> timeAttack = nullptr)
      : clock_(std::move(clock)), configs_(std::move(configs)), challenges_(std::move(challenges)),
        saver_(std::move(saver)), timeAttack_(std::move(timeAttack)) {}

  std::int32_t AmountPerAd() const override;
  engine::Task<bool> WatchAdFor(std::int32_t seconds) override;
  void CountTakenOffer() override;

 private:
  std::shared_ptr<LimitedTimeSystem> clock_;
  std::shared_ptr<ChallengeConfigs> configs_;
  std::shared_ptr<ChallengesLevelProvider> challenges_;
  std::shared_ptr<ChallengesSaver> saver_;
  std::shared_ptr<TimeAttackSaver> timeAttack_;

  bool InTimeAttack() const;
};

}  // namespace Game
