#include "game/Ads/AdBreaksInstaller.h"

#include "ads/Advertiser/AdSignals.h"
#include "game/Ads/AdBreakWindow.h"
#include "game/Ads/LevelFlowAdCommands.h"
#include "game/Shared/ShellSignals.h"

namespace Game::Ads {

void AdBreaksInstaller::DeclareSignals() const {
  DeclareSignalList(
      SignalList<CloseAppOpenAdProposalWindow, CloseIdleAdWindow, Corvath::Ads::InterstitialAdOnCooldown>{});
}

void AdBreaksInstaller::BindRows() const {
  // 18: the settings interstitial when play resumes
  BindSignalToCommand<ResumeGame>().To<ShowSettingsAdCommand>();
  // 43, 44: the medium rectangle goes, after the level loop's own rows of these signals
  BindSignalToCommand<SwitchingToHome>().To<HideMRecCommand>();
  BindSignalToCommand<LevelStarting>().To<HideMRecCommand>();
}

}  // namespace Game::Ads
