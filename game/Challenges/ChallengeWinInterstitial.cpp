/*
 * Remembers from signals whether an interstitial was displayed since the last LevelCompleting, and
 * skips the completed window's own ad if so.
 */
#include "game/Challenges/ChallengeWinInterstitial.h"

#include "ads/Advertiser/AdSignals.h"
#include "engine/core/Log.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void ChallengeWinInterstitial::Initialize() {
  levelCompleting_ = signalBus_->Subscribe<LevelCompleting>([this] { OnLevelCompleting(); });
  // Without this signal shown_ stays false, so the command runs its ad each time.
  if (!signalBus_->IsDeclared<Corvath::Ads::AdDisplayed>()) return;
  displayed_ = signalBus_->Subscribe<Corvath::Ads::AdDisplayed>([this](const Corvath::Ads::AdDisplayed& ad) {
    if (completingChallenge_ && ad.AdRevenueInfo.AdFormat == Corvath::Ads::AdType::Interstitial) shown_ = true;
  });
}

void ChallengeWinInterstitial::OnLevelCompleting() {
  const auto current = challenges_->CurrentChallenge();
  // Outside challenge play, or in a time attack, displayed interstitials are not counted.
  completingChallenge_ = challenges_->Active() && current && !current->IsTimeAttack;
  shown_ = false;
}

engine::Task<void> ShowChallengeCompletedAdCommand::Execute() {
  if (win_->ShownForThisWin()) {
    engine::Log::Info("[Challenges] The level-completed interstitial already showed for this win");
    co_return;
  }
  co_await ShowAdCommand::Execute();
}

}  // namespace Game
