/*
 * Carries out the ad steps of the level loop. Each step takes a fresh snapshot of the level state
 * when it runs, then hands its mode prefix and counters to the advertiser or, for the mediator
 * choice, to the signal bus. No result comes back to the sequence.
 */
#include "game/Ads/LevelFlowAdCommands.h"

#include "ads/Advertiser/AdSignals.h"

namespace Game::Ads {

engine::Task<void> ShowAdCommand::Execute() {
  const AdLevelState state = levels_->Read();
  engine::Task<Corvath::Ads::ShownAdResult> shown = advertiser_->ShowInterstitialAd(
      state.ModePrefix() + Placement(), state.InterstitialLevel(), state.ModePrefix(), statistics_->SessionsCount());
  co_await shown;
}

bool BannerRule::ShouldAsk(const Corvath::Ads::GeneralAdsConfig& config, const AdLevelState& state) {
  const int threshold = config.LevelToShowBanner;
  // All comparisons are strict: with a threshold of 5, level 5 asks for nothing and level 6 does.
  // A challenge counts only while active and known.
  return state.MordaneLevelNumber > threshold || state.SortLevelNumber > threshold ||
         state.TimeAttackLevelNumber > threshold ||
         (state.ChallengeActive && state.Challenge && state.Challenge->LevelNumber > config.ChallengesLevelToShowAd);
}

void ShowBannerCommand::Perform() {
  const auto& general = configs_->General;
  if (!general.ShowBanner) return;
  const AdLevelState state = State();
  if (BannerRule::ShouldAsk(general, state)) advertiser_->ShowBanner(Placement(), state.SortLevelNumber);
}

engine::Task<void> UpdateAdMediatorProviderCommand::Execute() {
  const AdLevelState state = levels_->Read();
  signalBus_->Fire(Corvath::Ads::UpdateAdMediatorProvider{state.SortLevelNumber, state.MordaneLevelNumber,
                                                          state.TimeAttackLevelNumber, state.ModePrefix()});
  co_return;
}

}  // namespace Game::Ads
