#include "game/Shared/Install/LevelFlowInstaller.h"

#include "framework/Game/Flow/FadeCommands.h"
#include "framework/Game/Flow/SwitchSceneCommand.h"
#include "game/Ads/LevelFlowAdCommands.h"
#include "game/Shared/ChangeStatusCommand.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/Challenges/CreateChallengeMissionView.h"
#include "game/Shared/Currencies/StandardLevelReward.h"
#include "game/Shared/LevelFlow/LevelLoopCommands.h"
#include "game/Shared/LevelFlow/WindowCommands.h"
#include "game/Shared/Views/Carousel/SwitchToCarouselWindowCommand.h"
#include "game/SignupRewardSystem/SignupCommands.h"

namespace Game {

using Flow::Commands::SignalWrapper;
using Flow::Commands::WaitFrameCommand;

// Into a mode, to the start of a level and its loading.
void LevelFlowInstaller::BindLevelStartRows() const {
  // 2: the shapes scene, one frame, then the level starts
  BindSignalToCommand<Flow::SwitchToMordane>()
      .To<Flow::Commands::SwitchToMordaneCommand>()
      .To<WaitFrameCommand>()
      .To<SignalWrapper<LevelStarting>>();
  // 3: the sort scene, and the level starts at once
  BindSignalToCommand<Flow::SwitchToSort>()
      .To<Flow::Commands::SwitchToSortCommand>()
      .To<SignalWrapper<LevelStarting>>();
  // 4: the jigsaw gallery is shown on the home page
  BindSignalToCommand<Flow::SwitchToJigsawGallery>()
      .To<SwitchToJigsawGalleryWindowCommand>()
      .To<SignalWrapper<SwitchingToHome>>();
  // 5: the challenges page is shown on the home page
  BindSignalToCommand<SwitchToChallengesCarouselWindow>()
      .To<SwitchToChallengesWindowCommand>()
      .To<SignalWrapper<SwitchingToHome>>();
  // 6: the home page
  BindSignalToCommand<SwitchingToHomeInitial>().To<SwitchToHomeWindowCommand>().To<SignalWrapper<SwitchingToHome>>();
  // 7: no steps; PrepareCurrentLevelCommand waits for the signal by subscription.
  BindSignalToCommand<LevelReadyToStart>();
  // 8: the level is prepared and, one frame after it is ready, started
  BindSignalToCommand<LevelStarting>()
      .To<PrepareCurrentLevelCommand>()
      .To<WaitFrameCommand>()
      .To<SignalWrapper<LevelStarted>>();
  // 9: the level's area is instantiated
  BindSignalToCommand<PrepareLevel>().To<LoadLevelCommand>();
}

// The ends of a level: a tutorial level, the next level after the level-end window, the declined revive.
void LevelFlowInstaller::BindLevelEndRows() const {
  // 10: a tutorial level ends without the reward steps
  BindSignalToCommand<TutorialLevelCompleting>()
      .To<CheckIfGameEndedCommand>()
      .To<WaitAfterLevelCompletingCommand>()
      .To<MoveToNextLevelCommand>()
      .To<SignalWrapper<LevelEnded>>()
      .To<LevelCompletedStatus>()
      .To<SignalWrapper<LevelCompleted>>();
  // 11: the area goes and, outside challenges, the next level starts
  BindSignalToCommand<LevelCompleted>().To<CleanUpLevelCommand>().To<StartNextLevelCommand>()
      .To<TryOpenSignupWindowAfterLevelCommand>();
  // 12: a declined revive fails the level and skips it
  BindSignalToCommand<ReviveOffered>()
      .To<CheckIfGameEndedCommand>()
      .To<SignalWrapper<LevelEnded>>()
      .To<LevelFailedStatus>()
      .To<WaitBeforeLevelFailedCommand>()
      .To<MoveToNextLevelCommand>()
      .To<OpenLevelFailedWindowCommand>();
  // 13: an accepted revive brings the HUD window and the banner back
  BindSignalToCommand<Revive>().To<CreateGameWindow>().To<Ads::ShowLevelBannerCommand>();
  // 14: a restarted level is played again
  BindSignalToCommand<LevelRestarted>().To<LevelStartedStatus>();
}

// 16: leaving the level for the home page, after the home interstitial
void LevelFlowInstaller::BindGoingHomeRow() const {
  BindSignalToCommand<SwitchingToHome>()
      .To<Ads::UpdateAdMediatorProviderCommand>()
      .To<Ads::ShowHomeAdCommand>()
      .To<Flow::Commands::SwitchToHomeCommand>()
      .To<ShowHomeWindow>()
      .To<Ads::ShowHomeWindowBannerCommand>();
}

// A level in play: its start on screen, a win, a limit that ran out and the revive after it.
void LevelFlowInstaller::BindPlayRows() const {
  // 21: the level is on screen and playable
  BindSignalToCommand<LevelStarted>()
      .To<Ads::UpdateAdMediatorProviderCommand>()
      .To<LevelStartedStatus>()
      .To<CreateGameWindow>()
      .To<Flow::Commands::FadeOutCommand>()
      .To<Ads::ShowLevelBannerCommand>()
      .To<CreateChallengeMissionView>()
      .To<TryOpenSignupFakeClaimWindowOnStartCommand>()
      .To<TryOpenSignupClaimWindowOnStartCommand>()
      .To<SignalWrapper<CheckConnection>>();
  // 22: a win rewards the level, considers the interstitial and moves to the next level
  BindSignalToCommand<LevelCompleting>()
      .To<CheckIfLevelCompletionEndedCommand>()
      .To<Ads::UpdateAdMediatorProviderCommand>()
      .To<WaitAfterLevelCompletingCommand>()
      .To<LevelCompletingStatus>()
      .To<CalculateStandardLevelRewardCommand>()
      .To<Ads::ShowLevelCompletedAdCommand>()
      .To<WaitFrameCommand>()
      .To<MoveToNextLevelCommand>()
      .To<SignalWrapper<LevelEnded>>()
      .To<LevelCompletedStatus>();
  // 23: a limit ran out: the level-failed window offers to go on
  BindSignalToCommand<OfferRevive>()
      .To<CheckIfGameEndedCommand>()
      .To<LevelReviveStatus>()
      .To<OpenLevelFailedWindowCommand>();
  // 24: the player goes on after a rewarded ad
  BindSignalToCommand<ReviveUsed>().To<LevelStartedStatus>().To<Ads::HideMRecCommand>();
}

// Giving up, failing and restarting in place.
void LevelFlowInstaller::BindFailRows() const {
  // 25: the level-failed interstitial, then the status unless it is final
  BindSignalToCommand<LevelFailing>()
      .To<Ads::ShowLevelFailedAdCommand>()
      .To<CheckIfGameEndedCommand>()
      .To<LevelFailingStatus>()
      .To<WaitAfterLevelCompletingCommand>();
  // 26: a failed level starts again
  BindSignalToCommand<LevelFailed>()
      .To<CheckIfGameEndedCommand>()
      .To<LevelFailedStatus>()
      .To<CleanUpLevelCommand>()
      .To<SignalWrapper<LevelStarting>>();
  // 28: a restart in place, after the restart interstitial
  BindSignalToCommand<LevelRestarting>()
      .To<Ads::HideMRecCommand>()
      .To<Ads::ShowRestartAdCommand>()
      .To<SignalWrapper<LevelEnded>>()
      .To<WaitFrameCommand>()
      .To<RestartCurrentLevelCommand>();
}

void LevelFlowInstaller::BindLevelFoundRows() const {
  // 32: the mode has built its level: the view providers find it and the in-progress save is switched on
  BindSignalToCommand<LevelCreated>().To<FindLevelCommand>().To<SignalWrapper<Flow::SwitchOnSaves>>();
  // 33: a mode scene loaded after a mode change
  BindSignalToCommand<ModeWasChanged>().To<SignalWrapper<LevelStarting>>();
}

}  // namespace Game
