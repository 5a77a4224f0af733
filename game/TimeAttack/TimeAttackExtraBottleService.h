#pragma once

#include <memory>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/SortGame/Rules/SortLevelPreparation.h"
#include "game/TimeAttack/TimeAttackSaver.h"

namespace Game {

// When the extra-bottle offer opens: a countdown of restarts and time-outs on one time-attack level, started
// anew on each new level and after each opening; the offer opens at a start or restart that finds it at 0
// or below with a rewarded ad ready. It also keeps the accepted bottle's state.
class TimeAttackExtraBottleService final : public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<IChallengesLevelProvider>,
                                     std::shared_ptr<TimeAttackSaver>,
                                     std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>>>;
  TimeAttackExtraBottleService(std::shared_ptr<engine::SignalBus> signalBus,
                               std::shared_ptr<IChallengesLevelProvider> challenges,
                               std::shared_ptr<TimeAttackSaver> saver,
                               std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertisers)
      : signalBus_(std::move(signalBus)),
        challenges_(std::move(challenges)),
        saver_(std::move(saver)),
        advertiser_(advertisers.empty() ? nullptr : std::move(advertisers.front())) {}

  void Initialize() override;

  void OnLevelStarted();
  void OnLevelRestarted();
  void OnReviveOffered();
  void OnLevelCompleting() { Reset(); }
  void OnOfferUsed();
  // What the sort board adds for an accepted bottle.
  TimeAttackExtraBottle ExtraBottle() const;

 private:
  bool Playing() const;
  void Reset();
  void TryToOffer();
  void ClearOneTryBottle();
  const TimeAttackLevelConfig& Config() const;

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<TimeAttackSaver> saver_;
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
