#include "game/MordaneInstaller.h"

#include "ads/AdLoadChecker/ApplovinErrorsListener.h"
#include "ads/Advertiser/AdSignals.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/Game/Flow/FadeCommands.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Game/Flow/SignalWrapper.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "framework/Game/Flow/SwitchSceneCommand.h"
#include "framework/Game/Flow/VersionData/UpdateAvailableWindow.h"
#include "framework/Game/Flow/VersionData/VersionCheckFailureCommands.h"
#include "framework/Game/Flow/VersionData/VersionDataTypes.h"
#include "framework/Game/Flow/WaitFrameCommand.h"
#include "framework/Scripts/Context/BindProvider.h"
#include "framework/Scripts/Context/Provider.h"
#include "framework/Scripts/Flow/BinderExtensions.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Shared/Connectivity/InternetAvailabilityChanged.h"
#include "framework/Shared/Gdpr/GdprSignals.h"
#include "framework/Shared/Gdpr/TryShowGdprCommand.h"
#include "framework/notifications/Notification.h"
#include "game/Ads/AdBreakRunner.h"
#include "game/Ads/AdBreakServices.h"
#include "game/Ads/AdBreakWindow.h"
#include "game/Ads/AdsBackground.h"
#include "game/Ads/AppOpenAdController.h"
#include "game/Ads/IdleAdController.h"
#include "game/Ads/LevelEndMrec.h"
#include "game/Ads/LevelFlowAdCommands.h"
#include "game/ShapesGame/ShapesSignals.h"
#include "game/Shared/ChangeStatusCommand.h"
#include "game/Shared/Connection/CheckConnectionLockableCommand.h"
#include "game/Shared/Connection/ConnectionChecker.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/Currencies/StandardLevelReward.h"
#include "game/Shared/GameStatusProvider.h"
#include "game/Shared/GiftBox/UpdateGiftBoxesStatsCommand.h"
#include "game/Shared/InGamePlayerData.h"
#include "game/Shared/Install/ShellSystemsBindings.h"
#include "game/Shared/LevelAreas/GameSceneComponents.h"
#include "game/Shared/LevelAreas/LevelAreaBuilder.h"
#include "game/Shared/LevelAreas/LevelAreasValidator.h"
#include "game/Shared/LevelConfigProvider.h"
#include "game/Shared/LevelFlow/LevelHotKeys.h"
#include "game/Shared/LevelFlow/LevelLoopCommands.h"
#include "game/Shared/LevelFlow/ServiceWindowCommands.h"
#include "game/Shared/LevelFlow/StartupGateStatus.h"
#include "game/Shared/LevelFlow/UnplayableLevelReturn.h"
#include "game/Shared/LevelFlow/WindowCommands.h"
#include "game/Shared/Notifications/CheckIfAppOpenedFromNotificationCommand.h"
#include "game/Shared/Notifications/NotificationSignals.h"
#include "game/Shared/Notifications/NotificationsSettings.h"
#include "game/Shared/Notifications/SendNotificationsAnalyticsEvents.h"
#include "game/Shared/Notifications/SetUpLocalNotificationsCommand.h"
#include "game/Shared/RateUs/MordaneRateUsProvider.h"
#include "game/Shared/Saves/MordaneConverter.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Statistics/PlayerStatistic.h"
#include "game/Shared/Statistics/TimeCounter.h"
#include "game/Shared/Systems/ModeChecker.h"
#include "game/Shared/Systems/SkipLevelSystem.h"
#include "game/Shared/TutorialsSystem/TutorialCommands.h"
#include "game/Shared/Views/Carousel/ScreensCarousel.h"
#include "game/Shared/Views/Carousel/SwitchToCarouselWindowCommand.h"
#include "game/Shared/Views/Helpers/ViewHelpers.h"
#include "game/Shared/Views/LevelScreen/LevelScreenProviders.h"
#include "game/Shared/Views/ShellViewTypes.h"
#include "game/Shared/Views/ShellViewsBindings.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/Shared/Views/Windows/ServiceWindows.h"
#include "game/Shared/Views/Windows/ShellWindows.h"
#include "game/Shop/Skins/GameSkinsProviders.h"
#include "game/Shop/Skins/LevelBackgroundSkinsApplier.h"
#include "game/SortGame/SortSignals.h"

namespace Game {

void MordaneInstaller::Initializer::Inject(std::shared_ptr<Corvath::Currencies::MoneyFactory> moneyFactory,
                                           std::shared_ptr<IGameStatusProvider> gameStatusProvider,
                                           std::shared_ptr<ModeChecker> modeChecker,
                                           std::shared_ptr<ILevelProvider> levelProvider,
                                           std::shared_ptr<SetNewLevelStartTypeInStatistic> setNewLevelStartType,
                                           std::shared_ptr<VelloricGames::Input::IHotKeyDebug> hotKeyDebug) {
  setNewLevelStartType_ = std::move(setNewLevelStartType);
  moneyFactory_ = std::move(moneyFactory);
  gameStatusProvider_ = std::move(gameStatusProvider);
  modeChecker_ = std::move(modeChecker);
  levelProvider_ = std::move(levelProvider);
  hotKeyDebug_ = std::move(hotKeyDebug);
}

void MordaneInstaller::Initializer::Prepare() {
  // Before any saved record is applied, so the wallet can rebuild its coin account.
  moneyFactory_->Register<Coin>();
  hotKeyDebug_->RegisterAction(std::make_shared<LevelFailAction>());
  hotKeyDebug_->RegisterAction(std::make_shared<LevelCompleteAction>());
  hotKeyDebug_->RegisterAction(std::make_shared<LevelRestartAction>());
}

namespace {

void RegisterTemplateTypes(engine::ComponentRegistry& registry) {
  registry.Register<LevelArea>("LevelArea",
                               [](LevelArea& area, const nlohmann::json& properties, const engine::TemplateContext&) {
                                 area.SetAreaId(properties.value("areaId", area.AreaId()));
                               });
  RegisterShellWindows(registry);
  RegisterShellSystemsTemplates(registry);
  RegisterShellViews(registry);
  Ads::RegisterAdTemplates(registry);
}

using Corvath::Core::BindProvider;

}  // namespace

void MordaneInstaller::InstallBindings() {
  RegisterTemplateTypes(*Container().Resolve<engine::ComponentRegistry>());
  DeclareSignals();
  BindServices();
  BindSettings();
  BindCommands();
}

// In the shell's declaration order; the signals of features still to come are declared by them in place.
void MordaneInstaller::DeclareSignals() const {
  using namespace Flow;
  DeclareSignal<NoAdsCheck>();
  DeclareSignal<InitiatedPurchaseRequest>();
  DeclareSignal<Ads::CloseAppOpenAdProposalWindow>();
  DeclareSignal<Ads::CloseIdleAdWindow>();
  DeclareSignal<HomeInitialized>();
  DeclareSignal<Corvath::Ads::InterstitialAdOnCooldown>();
  DeclareSignal<LevelEndedCoins>();
  DeclareSignal<Corvath::Connectivity::InternetAvailabilityChanged>();
  DeclareSignal<SupportMessage>();
  DeclareSignal<PauseGame>().OptionalSubscriber();
  DeclareSignal<ResumeGame>();
  DeclareSignal<SwitchingToHome>();
  DeclareSignal<SwitchingToHomeInitial>();
  DeclareSignal<LevelStarting>();
  DeclareSignal<PrepareLevel>();
  DeclareSignal<LevelReadyToStart>();
  DeclareSignal<LevelStarted>();
  DeclareSignal<LevelStartedAnalyticsSignal>();
  DeclareSignal<LevelCompleting>();
  DeclareSignal<LevelCompleted>();
  DeclareSignal<LevelFailing>();
  DeclareSignal<LevelFailed>();
  DeclareSignal<LevelEnded>();
  DeclareSignal<LevelRestarting>();
  DeclareSignal<ModeWasChanged>();
  DeclareSignal<SaveCurrentLevel>();
  DeclareSignal<SaveWasApplied>();
  DeclareSignal<SkipLevel>();
  DeclareSignal<TutorialLevelCompleting>();
  DeclareSignal<ReviveOffered>();
  DeclareSignal<Revive>();
  DeclareSignal<GameStatusChanged>();
  DeclareSignal<LevelProgressChanged>();
  DeclareSignal<DisableButtons>().OptionalSubscriber();
  DeclareSignal<BlockInput>();
  DeclareSignal<TryUseAdditionalBottle>();
  DeclareSignal<TryUseShapesHint>();
  DeclareSignal<ResumeInput>();
  DeclareSignal<GameSceneLoaded>();
  DeclareSignal<SwitchToMordane>();
  DeclareSignal<SwitchToSort>();
  DeclareSignal<SwitchToJigsawGallery>();
  DeclareSignal<SwitchToDailyChallenges>();
  DeclareSignal<BackToDailyChallenges>();
  DeclareSignal<SwitchFromDailyChallenges>();
  DeclareSignal<FPSCounterSignal>();
  DeclareSignal<MoveToLevel>();
  DeclareSignal<LevelCannotBePlayed>();
  // The level rows fire the modes' own resets in either mode; only the mode being played listens.
  DeclareSignal<Shapes::HideHintCubes>().OptionalSubscriber();
  DeclareSignal<ResetSortLevelModel>().OptionalSubscriber();
  DeclareSignal<BeforeMoveToLevel>();
  DeclareSignal<LevelRestarted>();
  DeclareSignal<HomeOpened>();
  DeclareSignal<FadeIn>();
  DeclareSignal<LevelCompletedWindowOpened>();
  DeclareSignal<TryAnotherModeWindowOpenned>();
  DeclareSignal<ScoreUpdated>();
  DeclareSignal<RankUpdated>();
  DeclareSignal<PrepareGift>();
  DeclareSignal<LevelCompletedWindowOpening>();
  DeclareSignal<LevelNotCompleted>().OptionalSubscriber();
  DeclareSignal<ClaimGift>();
  DeclareSignal<RemindedButtonClicked>();
  DeclareSignal<GiveGiftAnimationStart>();
  DeclareSignal<GiftBoxWindowOpening>();
  DeclareSignal<WrongBottleSelected>().OptionalSubscriber();
  DeclareSignal<RightBottleSelected>();
  DeclareSignal<GiftBoxReminderWindowOpening>();
  DeclareSignal<TryAnotherModeWindowClosed>();
  DeclareSignal<TryAnotherModeButtonPressed>();
  DeclareSignal<SessionCountIncremented>();
  DeclareSignal<GiftBoxWindowClosing>();
  DeclareSignal<SwitchToScreenSignal>();
  DeclareSignal<DebugMoveToLevel>();
  DeclareSignal<EnableButtons>().OptionalSubscriber();
  DeclareSignal<GiftBoxStatusUpdated>();
  DeclareSignal<PrepareGiftBox>();
  DeclareSignal<ClaimGiftBox>();
  DeclareSignal<OpenJigsawGalleryGiftBoxWindow>();
  DeclareSignal<CloseJigsawGalleryGiftBoxWindow>();
  DeclareSignal<GiftBoxWindowAnimationSequenceFinished>();
  DeclareSignal<StageProgressGoalReached>();
  DeclareSignal<LevelCompletingDebug>();
  DeclareSignal<CheckConnection>();
  DeclareSignal<CheckPrivateDnsInPlayer>();
  DeclareSignal<OpenPauseWindow>();
  // The sort module names it, yet the pause window fires it on the home page too; the home-page tutorial
  // listens when it is there.
  DeclareSignal<SettingsWindowOpened>().OptionalSubscriber();
  // Analytics reads it when it is there.
  DeclareSignal<AdditionalCoinsOfferAccepted>().OptionalSubscriber();
  DeclareSignal<ShowCheckConnectionWindow>();
  DeclareSignal<NotEnoughCoins>();
  DeclareSignal<OfferRevive>();
  DeclareSignal<ReviveUsed>();
  DeclareSignal<UndoPressed>();
  DeclareSignal<LockScreensCarousel>();
  DeclareSignal<UnlockScreensCarousel>();
  DeclareSignal<CarouselOpened>().OptionalSubscriber();
  DeclareSignal<TextCopied>();
  DeclareSignal<TryAnotherModeOptionChecked>();
  DeclareSignal<ShowRateUs>();
  DeclareSignal<RateUsWindowOpened>();
  DeclareSignal<RateUsWindowClosed>();
  DeclareSignal<RateUsWindowLowRatingPressed>();
  DeclareSignal<RateUsWindowHighRatingPressed>();
  DeclareSignal<RateUsFeedbackCancelled>();
  DeclareSignal<RateUsFeedbackSubmitted>();
  DeclareSignal<RateUsThankYouEnded>();
  DeclareSignal<ConnectionErrorWindowOpen>();
  DeclareSignal<AdsErrorWindowOpen>();
  DeclareSignal<DnsErrorWindowOpen>();
  DeclareSignal<NoAdsOfferOpened>();
  DeclareSignal<TryShowNoAdsOffer>();
  DeclareSignal<NoAdsOfferClosed>();
  DeclareSignal<RemoveAdsButtonPressed>();
  DeclareSignal<ProductPurchased>();
  DeclareSignal<ProductPurchaseFailed>();
  DeclareSignal<ShowNoAdsOffer>();
  // Fired by the level loop's rows; their handlers come with the modes.
  DeclareSignal<LevelCreated>();
  DeclareSignal<SwitchOnSaves>();
  DeclareSignal<SwitchOffSaves>();
  DeclareSignal<SetContinueLevelTypeInStatistics>();
  // The home start's notification schedule; analytics and the other schedules listen.
  DeclareSignal<NotificationsInitialized>().OptionalSubscriber();
  DeclareSignal<NotificationDelivered>().OptionalSubscriber();
  DeclareSignal<NotificationIntended>().OptionalSubscriber();
}

// In the shell's order; the services of features still to come are bound by them in place.
void MordaneInstaller::BindServices() const {
  engine::DiContainer& container = Container();
  BindGameSounds(container);
  saveConverter_->AddConverter(std::make_shared<MordaneConverter>());
  container.Bind<ILevelBuilder>().To<LevelAreaBuilder>().AsSingle();
  container.BindInterfacesAndSelfTo<LevelProvider, ILevelProvider, Corvath::Saves::ISaveable, engine::IInitializable>()
      .AsSingle();
  // The ad breaks' shared parts: the level counters they read and the run of one break.
  container.Bind<Ads::IAdLevelState>().To<Ads::AdLevelReader>().AsSingle();
  container.Bind<Ads::AdBreakRunner>().AsSingle();
  // Made at start: they only listen.
  container.BindInterfacesAndSelfTo<Ads::IdleAdController, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<Ads::AppOpenAdController, engine::IInitializable>().AsSingle().NonLazy();
  container.Bind<Ads::AdPlacementProvider>().AsSingle();
  container.Bind<Ads::AdBreakRewardProvider>().AsSingle();
  container.Bind<ILevelConfigProvider>().To<LevelConfigProvider>().AsSingle();
  container.Bind<ILevelsValidator>().To<LevelAreasValidator>().AsSingle();
  container.Bind<IGameStatusProvider>().To<GameStatusProvider>().AsSingle();
  container.Bind<ITimeCounter>().To<TimeCounter>().AsTransient();
  container.Bind<FPSCounterSignal>().AsSingle();
  container.BindInterfacesAndSelfTo<PlayerStatistic, IPlayerStatistic, engine::IInitializable>().AsSingle();
  container.BindInterfacesAndSelfTo<ModeChecker, engine::IInitializable>().AsSingle();
  container.BindInterfacesAndSelfTo<SetNewLevelStartTypeInStatistic, engine::IInitializable>().AsSingle();
  BindProvider<LevelAreaParent>(container);
  BindRankAndGiftBoxes(container);
  container.BindInterfacesAndSelfTo<InGamePlayerData, engine::IInitializable>().AsSingle().NonLazy();
  container.Bind<Ads::ShowMRecCommand>().AsSingle();
  container.Bind<Ads::HideMRecCommand>().AsSingle();
  container.Bind<Ads::HideBannerCommand>().AsSingle();
  container.Bind<ILevelEndMrec>().To<Ads::LevelEndMrec>().AsSingle();
  container.Bind<ISkipLevelSystem>().To<SkipLevelSystem>().AsSingle();
  BindCoinRewards(container);
  BindRateUsAndSessions(container);
  BindNoAdsOffer(container);
  container.BindInterfacesAndSelfTo<Ads::AdsBackgroundAdjuster, engine::IInitializable>().AsSingle().NonLazy();
  // Until the challenges come: no challenge is ever active.
  container.Bind<IChallengesLevelProvider, ITimeAttackLevelProvider>().To<NoChallengesLevelProvider>().AsSingle();
  // The level loop's own parts.
  BindProvider<LevelTimeProvider>(container);
  BindProvider<GameFieldBoundaries>(container);
  BindProvider<MainCanvasProvider>(container);
  container.Bind<Shop::ILevelBackgroundSkinsProvider>().To<Shop::LevelBackgroundSkinsProvider>().AsSingle();
  container.BindInterfacesTo<Shop::LevelBackgroundSkinsApplier, Shop::IGameSkinsApplier, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  BindProvider<BackgroundProvider>(container);
  container.Bind<ModeLevelParts>().AsSingle();
  container.Bind<LevelLoading>().AsSingle();
  container.BindInterfacesAndSelfTo<UnplayableLevelReturn, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<LevelCompletionClaim, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<LevelWinSaveHold, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<StartupGateStatus, engine::IInitializable>().AsSingle().NonLazy();
  container.Bind<Flow::IGameSceneComponents>().To<GameSceneComponents>().AsSingle();
  container.Bind<Flow::IHomeSceneComponents>().To<HomeSceneComponents>().AsSingle();
  // The connection chain's internet check, over the program's one reachability verifier.
  container.Bind<platform::IReachabilityVerifier>().To<platform::ReachabilityVerifier>().AsSingle();
  container.BindInterfacesAndSelfTo<ConnectionChecker, IConnectionChecker, engine::IInitializable>().AsSingle().NonLazy();
}

// The shell's designer settings arrive with the features that read them.
void MordaneInstaller::BindSettings() const {
  BindShellSettings(Container());
  BindShellViews(Container());
  Corvath::Commands::BinderExtensions::FromResourceSettings<NotificationsSettings>(Container(), "Settings/Shared");
  Corvath::Commands::BinderExtensions::FromResourceSettings<Ads::AdsCustomVisualSettings>(Container(), "Settings/Iap");
  Corvath::Commands::BinderExtensions::FromResourceSettings<UIAnimationSettings>(Container(), "Settings/Shared");
  Container().Bind<UIAnimation>().AsSingle();
}

// The level loop's rows in binding order, numbered as the level loop counts them. Steps of features still
// to come (ads, challenges, gift boxes, rate-us, notifications, sign-up, tutorials, the start-up gate, the
// carousel) are added by them in place; a row whose signal belongs to such a feature is bound with it.
void MordaneInstaller::BindCommands() const {
  using namespace Flow;
  using namespace Flow::Commands;
  using namespace Ads;
  // 1
  BindSignalToCommand<GameVersionCheckFailed>()
      .To<GlobalWindowCreationWrapper<UpdateAvailableWindow>>()
      .To<HideLoadingTextOnSplashCommand>();
  // 2
  BindSignalToCommand<SwitchToMordane>()
      .To<SwitchToMordaneCommand>()
      .To<WaitFrameCommand>()
      .To<SignalWrapper<LevelStarting>>();
  // 3
  BindSignalToCommand<SwitchToSort>().To<SwitchToSortCommand>().To<SignalWrapper<LevelStarting>>();
  // 4
  BindSignalToCommand<SwitchToJigsawGallery>()
      .To<SwitchToJigsawGalleryWindowCommand>()
      .To<SignalWrapper<SwitchingToHome>>();
  // 6
  BindSignalToCommand<SwitchingToHomeInitial>().To<SwitchToHomeWindowCommand>().To<SignalWrapper<SwitchingToHome>>();
  // 7: no steps; PrepareCurrentLevelCommand waits for the signal by subscription.
  BindSignalToCommand<LevelReadyToStart>();
  // 8
  BindSignalToCommand<LevelStarting>()
      .To<PrepareCurrentLevelCommand>()
      .To<WaitFrameCommand>()
      .To<SignalWrapper<LevelStarted>>();
  // 9
  BindSignalToCommand<PrepareLevel>().To<LoadLevelCommand>();
  // 10
  BindSignalToCommand<TutorialLevelCompleting>()
      .To<CheckIfGameEndedCommand>()
      .To<WaitAfterLevelCompletingCommand>()
      .To<MoveToNextLevelCommand>()
      .To<SignalWrapper<LevelEnded>>()
      .To<LevelCompletedStatus>()
      .To<SignalWrapper<LevelCompleted>>();
  // 11
  BindSignalToCommand<LevelCompleted>().To<CleanUpLevelCommand>().To<StartNextLevelCommand>();
  // 12
  BindSignalToCommand<ReviveOffered>()
      .To<CheckIfGameEndedCommand>()
      .To<SignalWrapper<LevelEnded>>()
      .To<LevelFailedStatus>()
      .To<WaitBeforeLevelFailedCommand>()
      .To<MoveToNextLevelCommand>()
      .To<OpenLevelFailedWindowCommand>();
  // 13
  BindSignalToCommand<Revive>().To<CreateGameWindow>().To<ShowLevelBannerCommand>();
  // 14
  BindSignalToCommand<LevelRestarted>().To<LevelStartedStatus>();
  // 15
  BindSignalToCommand<ShowRateUs>().To<TryShowRateUsWindowCommand>();
  // 16
  BindSignalToCommand<SwitchingToHome>()
      .To<UpdateAdMediatorProviderCommand>()
      .To<ShowHomeAdCommand>()
      .To<SwitchToHomeCommand>()
      .To<ShowHomeWindow>()
      .To<ShowHomeWindowBannerCommand>();
  // 17
  BindSignalToCommand<OpenPauseWindow>().To<WaitFrameCommand>().To<OpenPauseWindowCommand>();
  // 18
  BindSignalToCommand<ResumeGame>().To<ShowSettingsAdCommand>();
  // 19
  BindSignalToCommand<Gdpr::ConsentFlowCompleted>()
      .To<CheckConnectionLockableCommand>()
      .To<SignalWrapper<InitializeIapStore>>()
      .To<TryShowGameStartTutorialCommand>();
  // 20
  BindSignalToCommand<InitializeHome>()
      .To<UpdateAdMediatorProviderCommand>()
      .To<UpdateGiftBoxesStatsCommand>()
      .To<ShowHomeWindow>()
      .To<Gdpr::TryShowGdprCommand>()
      .To<ShowAppStartAdCommand>()
      .To<CheckIfAppOpenedFromNotificationCommand>()
      .To<SetUpLocalNotificationsCommand>()
      .To<SignalWrapper<Corvath::Notifications::SaveNotifications>>()
      .To<SendNotificationsAnalyticsEvents>()
      .To<SignalWrapper<HomeInitialized>>();
  // 21
  BindSignalToCommand<LevelStarted>()
      .To<UpdateAdMediatorProviderCommand>()
      .To<LevelStartedStatus>()
      .To<CreateGameWindow>()
      .To<FadeOutCommand>()
      .To<ShowLevelBannerCommand>()
      .To<SignalWrapper<CheckConnection>>();
  // 22
  BindSignalToCommand<LevelCompleting>()
      .To<CheckIfLevelCompletionEndedCommand>()
      .To<UpdateAdMediatorProviderCommand>()
      .To<WaitAfterLevelCompletingCommand>()
      .To<LevelCompletingStatus>()
      .To<CalculateStandardLevelRewardCommand>()
      .To<ShowLevelCompletedAdCommand>()
      .To<WaitFrameCommand>()
      .To<MoveToNextLevelCommand>()
      .To<SignalWrapper<LevelEnded>>()
      .To<LevelCompletedStatus>();
  // 23
  BindSignalToCommand<OfferRevive>()
      .To<CheckIfGameEndedCommand>()
      .To<LevelReviveStatus>()
      .To<OpenLevelFailedWindowCommand>();
  // 24
  BindSignalToCommand<ReviveUsed>().To<LevelStartedStatus>().To<HideMRecCommand>();
  // 25
  BindSignalToCommand<LevelFailing>()
      .To<ShowLevelFailedAdCommand>()
      .To<CheckIfGameEndedCommand>()
      .To<LevelFailingStatus>()
      .To<WaitAfterLevelCompletingCommand>();
  // 26
  BindSignalToCommand<LevelFailed>()
      .To<CheckIfGameEndedCommand>()
      .To<LevelFailedStatus>()
      .To<CleanUpLevelCommand>()
      .To<SignalWrapper<LevelStarting>>();
  // 27
  BindSignalToCommand<LevelCompletedWindowOpening>()
      .To<WaitBeforeLevelCompletedCommand>()
      .To<OpenLevelCompletedOrGiftBoxWindowCommand>();
  // 28
  BindSignalToCommand<LevelRestarting>()
      .To<HideMRecCommand>()
      .To<ShowRestartAdCommand>()
      .To<SignalWrapper<LevelEnded>>()
      .To<WaitFrameCommand>()
      .To<RestartCurrentLevelCommand>();
  // 29
  BindSignalToCommand<MoveToLevel>()
      .To<SignalWrapper<SwitchOffSaves>>()
      .To<WaitFrameCommand>()
      .To<SignalWrapper<ResetSortLevelModel>>()
      .To<SignalWrapper<LevelStarting>>();
  // 30, 31
  BindSkipSequence<SkipLevel>();
  BindSkipSequence<LevelCompletingDebug>();
  // 32
  BindSignalToCommand<LevelCreated>().To<FindLevelCommand>().To<SignalWrapper<SwitchOnSaves>>();
  // 33
  BindSignalToCommand<ModeWasChanged>().To<SignalWrapper<LevelStarting>>();
  // 34
  BindSignalToCommand<LevelCompletedWindowOpened>()
      .To<TryShowRateUsWindowCommand>()
      .To<OpenTryAnotherModeWindowCommand>();
  // 35
  BindSignalToCommand<OpenJigsawGalleryGiftBoxWindow>().To<OpenJigsawGalleryGiftBoxWindowCommand>();
  // 36
  BindSignalToCommand<ShowCheckConnectionWindow>()
      .To<SignalWrapper<ConnectionErrorWindowOpen>>()
      .To<GlobalWindowCreationWrapper<CheckConnectionWindow>>();
  // 37
  BindSignalToCommand<NotEnoughCoins>().To<OpenGetMoreCoinsWindow>();
  // 38
  BindSignalToCommand<PrepareHomeWindow>().To<PrepareHomeWindowCommand>();
  // 39, 40
  BindSignalToCommand<SwitchToMordane>().To<HideHomeWindow>();
  BindSignalToCommand<SwitchToSort>().To<HideHomeWindow>();
  // 43, 44
  BindSignalToCommand<SwitchingToHome>().To<HideMRecCommand>();
  BindSignalToCommand<LevelStarting>().To<HideMRecCommand>();
  // 45
  BindSignalToCommand<TextCopied>().To<GlobalWindowCreationWrapper<CopiedTextWindow>>();
  // 46, 47, 48
  BindSignalToCommand<PlayerHasPrivateDnsFromList>().To<TryShowPrivateDnsWarningWindowCommand>();
  BindSignalToCommand<Corvath::Ads::CaughtListenedApplovinAdsErrorMessage>()
      .To<TryShowAdsErrorMessageWarningWindowCommand>();
  BindSignalToCommand<Corvath::Ads::CaughtListenedApplovinAdsErrorCode>().To<TryShowAdsErrorCodeWarningWindowCommand>();
}

template <class TSignal>
void MordaneInstaller::BindSkipSequence() const {
  using Flow::Commands::SignalWrapper;
  BindSignalToCommand<TSignal>()
      .template To<SignalWrapper<LevelCompleting>>()
      .template To<SignalWrapper<DisableButtons>>()
      .template To<SignalWrapper<BlockInput>>()
      .template To<SignalWrapper<Shapes::HideHintCubes>>()
      .template To<SignalWrapper<LevelCompletedWindowOpening>>();
}

}  // namespace Game

MORDANE_AUTO_INSTALLED_MODULE(Game::MordaneInstaller, 360)
