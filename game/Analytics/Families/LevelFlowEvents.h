#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/di/Injection.h"
#include "framework/Shared/Wallet/IWallet.h"
#include "game/Analytics/GameAnalyticsContext.h"
#include "game/Analytics/GameAnalyticsFamily.h"
#include "game/Analytics/LevelPlayCounters.h"
#include "game/Shared/Currencies/CoinsReward.h"
#include "game/Shared/IChallengeBoostServices.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Statistics/PlayerStatistic.h"

namespace Game {

// The life of every level: its start, restarts, its end (a mode's level, a challenge, a time-attack level),
// level milestones, leaving for home, the level's coins and rank-ups. Keeps the context's last played level
// and whether its end is still to come, and adds each level's play time to the total game time.
class LevelFlowEvents final : public GameAnalyticsFamily {
 public:
  using Inject = engine::Constructor<std::shared_ptr<GameAnalyticsContext>, std::shared_ptr<ILevelPlayCounters>,
                                     std::shared_ptr<IPlayerStatistic>, std::shared_ptr<Corvath::Wallet::IWallet>,
                                     std::shared_ptr<INotEnoughCoinsReward>, std::shared_ptr<IBoostCoinsReward>,
                                     std::shared_ptr<IStarsCoinsReward>, std::shared_ptr<IChallengeRewardsConfig>>;
  LevelFlowEvents(std::shared_ptr<GameAnalyticsContext> context, std::shared_ptr<ILevelPlayCounters> counters,
                  std::shared_ptr<IPlayerStatistic> statistic, std::shared_ptr<Corvath::Wallet::IWallet> wallet,
                  std::shared_ptr<INotEnoughCoinsReward> notEnoughCoins,
                  std::shared_ptr<IBoostCoinsReward> boostCoins, std::shared_ptr<IStarsCoinsReward> starsCoins,
                  std::shared_ptr<IChallengeRewardsConfig> rewardsConfig);

  void Subscribe() override;
  void OnApplicationQuitting() override;

 private:
  void OnLevelStarted();
  void OnLevelRestarting();
  void OnLevelCompleting();
  void OnChallengeCompleted();
  void OnTimeAttackCompleting();
  void OnLevelFailing();
  void OnSwitchingToHome();
  void OnLevelEndedCoins(const LevelEndedCoins& signal);
  void OnTryAnotherModeButtonPressed();
  void OnRankUpdated(const RankUpdated& signal);

  void LevelEnd(std::string_view result, bool isApplicationQuit, bool isSwitchToHome);
  void ChallengeEnd(std::string_view result, bool isApplicationQuit, bool isSwitchToHome);
  void TimeAttackEnd(std::string_view result, bool isApplicationQuit, bool isSwitchToHome);
  void SendLevelUncompleted(bool isApplicationQuit, bool isSwitchToHome);
  void SendMilestones();
  void SendToBoth(const std::string& eventName) const;

  bool LevelNeedSeparateEvents() const;
  std::int32_t GetOverallPassedLevels() const;
  // Adds the level's play time to the total game time and answers the new total.
  float AddLevelTimeToTotal();
  // "Skip" when the built level was skipped, otherwise "Win".
  std::string_view WinResult() const;
  bool IsFirstChallengeCompletion(std::int32_t levelNumber) const;

  std::shared_ptr<ILevelPlayCounters> counters_;
  std::shared_ptr<IPlayerStatistic> statistic_;
  std::shared_ptr<Corvath::Wallet::IWallet> wallet_;
  std::shared_ptr<INotEnoughCoinsReward> notEnoughCoins_;
  std::shared_ptr<IBoostCoinsReward> boostCoins_;
  std::shared_ptr<IStarsCoinsReward> starsCoins_;
  std::shared_ptr<IChallengeRewardsConfig> rewardsConfig_;
};

}  // namespace Game
