#pragma once

#include <memory>
#include <string>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/Ads/LevelFlowAdCommands.h"
#include "game/Challenges/ChallengesLevelProvider.h"

namespace Game {

// Whether the level-completed interstitial already showed for the challenge being won: the level's own
// completion asks for it first, and the completed window must not show a second one seconds later.
class ChallengeWinInterstitial final : public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<ChallengesLevelProvider>>;
  ChallengeWinInterstitial(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ChallengesLevelProvider> challenges)
      : signalBus_(std::move(signalBus)), challenges_(std::move(challenges)) {}

  void Initialize() override;
  bool ShownForThisWin() const { return shown_; }

 private:
  void OnLevelCompleting();

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ChallengesLevelProvider> challenges_;
  bool completingChallenge_ = false;
  bool shown_ = false;
  engine::Subscription levelCompleting_;
  engine::Subscription displayed_;
};

// The completed window's interstitial, unless the level's completion showed one already.
class ShowChallengeCompletedAdCommand final : public Ads::ShowAdCommand {
 public:
  void Inject(std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser, std::shared_ptr<Ads::IAdLevelState> levels,
              std::shared_ptr<PlayerStatistics> statistics, std::shared_ptr<ChallengeWinInterstitial> win) {
    ShowAdCommand::Inject(std::move(advertiser), std::move(levels), std::move(statistics));
    win_ = std::move(win);
  }
  engine::Task<void> Execute() override;

 protected:
  std::string Placement() const override { return "LevelComplete"; }

 private:
  std::shared_ptr<ChallengeWinInterstitial> win_;
};

}  // namespace Game
