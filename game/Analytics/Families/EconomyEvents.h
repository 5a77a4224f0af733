#pragma once

#include <memory>
#include <string_view>

#include "engine/di/Injection.h"
#include "framework/Shared/Wallet/Transaction.h"
#include "game/Analytics/GameAnalyticsContext.h"
#include "game/Analytics/GameAnalyticsFamily.h"
#include "game/Analytics/LevelPlayCounters.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

// Every coin transaction, the level-end coin bonus, the use of the three boosters and the colour hint, and
// the start and end of every tutorial.
class EconomyEvents final : public GameAnalyticsFamily {
 public:
  using Inject = engine::Constructor<std::shared_ptr<GameAnalyticsContext>, std::shared_ptr<ILevelPlayCounters>>;
  EconomyEvents(std::shared_ptr<GameAnalyticsContext> context, std::shared_ptr<ILevelPlayCounters> counters);

  void Subscribe() override;

 private:
  void SubscribeEconomy();
  void SubscribeTutorials();

  void OnTransactionCompleted(const Corvath::Wallet::TransactionCompleted& signal);
  void OnAdditionalCoinsOfferAccepted(const AdditionalCoinsOfferAccepted& signal);
  void OnShapesHintUsed();
  void OnSortUndoUsed();
  void OnAdditionalBottleUsed();
  void OnColorHintOpened(std::int32_t hintViews);
  // "level", "mode" and "playTime" of the booster events.
  Corvath::Analytics::Parameters BoosterParameters() const;

  // A tutorial's start or end: the key (of "level" or "step") with its number, then the result and, when
  // asked, the level's play time.
  void SendTutorialStarted(std::string_view eventName, std::string_view key, std::int32_t number);
  void SendTutorialEnded(std::string_view eventName, std::string_view key, std::int32_t number,
                         const std::string& result, bool withPlayTime);

  std::shared_ptr<ILevelPlayCounters> counters_;
};

}  // namespace Game
