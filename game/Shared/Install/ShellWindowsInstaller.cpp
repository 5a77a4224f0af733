#include "game/Shared/Install/ShellWindowsInstaller.h"

#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Game/Flow/SignalWrapper.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "framework/Game/Flow/WaitFrameCommand.h"
#include "framework/Shared/Gdpr/GdprSignals.h"
#include "framework/Shared/Gdpr/TryShowGdprCommand.h"
#include "framework/notifications/Notification.h"
#include "game/Ads/LevelFlowAdCommands.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/TimeAttackSignals.h"
#include "game/Shared/Connection/CheckConnectionLockableCommand.h"
#include "game/Shared/GiftBox/UpdateGiftBoxesStatsCommand.h"
#include "game/Shared/LevelFlow/LevelLoopCommands.h"
#include "game/Shared/LevelFlow/WindowCommands.h"
#include "game/Shared/Notifications/CheckIfAppOpenedFromNotificationCommand.h"
#include "game/Shared/Notifications/SendNotificationsAnalyticsEvents.h"
#include "game/Shared/Notifications/SetUpLocalNotificationsCommand.h"
#include "game/Shared/RateUs/MordaneRateUsProvider.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TutorialsSystem/TutorialCommands.h"
#include "game/Shared/Views/Carousel/ScreensCarousel.h"
#include "game/Shared/LevelFlow/ServiceWindowCommands.h"
#include "game/SignupRewardSystem/SignupCommands.h"

namespace Game {

namespace {

using ShellWindowSignals = SignalList<
    // The home page and its carousel.
    HomeInitialized, Flow::HomeOpened, FadeIn, SwitchToScreenSignal, LockScreensCarousel, UnlockScreensCarousel,
    Optional<CarouselOpened>,
    // Pausing and the level screen's input and buttons.
    Optional<PauseGame>, ResumeGame, OpenPauseWindow,
    // The pause window fires it on the home page too; the home-page tutorial listens when it is there.
    Optional<SettingsWindowOpened>, Optional<DisableButtons>, Optional<EnableButtons>, BlockInput, ResumeInput,
    // The level-end, gift box and try-another-mode windows.
    LevelCompletedWindowOpened, GiftBoxWindowOpening, GiftBoxReminderWindowOpening, GiftBoxWindowClosing,
    OpenJigsawGalleryGiftBoxWindow, CloseJigsawGalleryGiftBoxWindow, GiftBoxWindowAnimationSequenceFinished,
    TryAnotherModeWindowOpenned, TryAnotherModeWindowClosed, TryAnotherModeButtonPressed, TryAnotherModeOptionChecked,
    NotEnoughCoins,
    // The rate-us windows.
    ShowRateUs, RateUsWindowOpened, RateUsWindowClosed, RateUsWindowLowRatingPressed, RateUsWindowHighRatingPressed,
    RateUsFeedbackCancelled, RateUsFeedbackSubmitted, RateUsThankYouEnded>;

using Flow::Commands::SignalWrapper;

}  // namespace

void ShellWindowsInstaller::DeclareSignals() const { DeclareSignalList(ShellWindowSignals{}); }

void ShellWindowsInstaller::BindRows() const {
  BindHomeStartRows();
  BindWindowRows();
}

// The start-up after the consent flow and the home page's first start.
void ShellWindowsInstaller::BindHomeStartRows() const {
  // 19: the connection check holds the start until the version check passes
  BindSignalToCommand<Gdpr::ConsentFlowCompleted>()
      .To<CheckConnectionLockableCommand>()
      .To<SignalWrapper<Flow::InitializeIapStore>>()
      .To<TryShowGameStartTutorialCommand>();
  // 20: the home window, the consent window, the app-start interstitial and the notification schedule
  BindSignalToCommand<Flow::InitializeHome>()
      .To<Ads::UpdateAdMediatorProviderCommand>()
      .To<UpdateGiftBoxesStatsCommand>()
      .To<ShowHomeWindow>()
      .To<Gdpr::TryShowGdprCommand>()
      .To<Ads::ShowAppStartAdCommand>()
      .To<CheckIfAppOpenedFromNotificationCommand>()
      .To<SetUpLocalNotificationsCommand>()
      .To<SignalWrapper<Corvath::Notifications::SaveNotifications>>()
      .To<SendNotificationsAnalyticsEvents>()
      .To<TryOpenSignupFakeClaimWindowOnStartCommand>()
      .To<TryOpenSignupClaimWindowOnStartCommand>()
      .To<SignalWrapper<HomeInitialized>>();
}

void ShellWindowsInstaller::BindWindowRows() const {
  // 15: the rate-us window
  BindSignalToCommand<ShowRateUs>().To<TryShowRateUsWindowCommand>();
  // 17: the pause window, one frame after the press
  BindSignalToCommand<OpenPauseWindow>().To<Flow::Commands::WaitFrameCommand>().To<OpenPauseWindowCommand>();
  // 27: after the level-end delay, the level-end window (or the gift box window)
  BindSignalToCommand<LevelCompletedWindowOpening>()
      .To<WaitBeforeLevelCompletedCommand>()
      .To<OpenLevelCompletedOrGiftBoxWindowCommand>();
  // 34: the rate-us attempt, then the try-another-mode check
  BindSignalToCommand<LevelCompletedWindowOpened>()
      .To<TryShowRateUsWindowCommand>()
      .To<OpenTryAnotherModeWindowCommand>();
  // 35: the jigsaw gallery's gift box window
  BindSignalToCommand<OpenJigsawGalleryGiftBoxWindow>().To<OpenJigsawGalleryGiftBoxWindowCommand>();
  // 37: the not-enough-coins window
  BindSignalToCommand<NotEnoughCoins>().To<OpenGetMoreCoinsWindow>();
  // 38: the home window is made ready
  BindSignalToCommand<Flow::PrepareHomeWindow>().To<PrepareHomeWindowCommand>();
  // 39, 40: after the level loop's own rows of these signals
  BindSignalToCommand<Flow::SwitchToMordane>().To<HideHomeWindow>();
  BindSignalToCommand<Flow::SwitchToSort>().To<HideHomeWindow>();
  // 41: the time attack begins away from the home window
  BindSignalToCommand<SwitchToTimeAttack>().To<HideHomeWindow>();
  // 42: challenge play begins away from the home window
  BindSignalToCommand<SwitchToChallenges>().To<Ads::UpdateAdMediatorProviderCommand>().To<HideHomeWindow>();
}

}  // namespace Game
