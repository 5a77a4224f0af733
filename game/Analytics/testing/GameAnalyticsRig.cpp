/*
 * Starts an application with the whole analytics module installed, for tests that need more than
 * one router. The constructor works in a strict order: UI roots, signals, state providers,
 * container bindings, the module's installer, the rig's override of the play counters, and
 * initialization last. After that, the small methods move the game's state through the same
 * objects the container hands out, and Last reads back what was recorded. Application pause and
 * quit are raised by hand through RigApplicationEvents.
 */
#include "game/Analytics/testing/GameAnalyticsRig.h"

#include "ads/Advertiser/AdSignals.h"
#include "engine/objects/GameObject.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "framework/Game/Flow/VersionData/VersionDataTypes.h"
#include "framework/Scripts/Context/BindProvider.h"
#include "framework/Scripts/Context/SceneInjection.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Shared/Gdpr/GdprSignals.h"
#include "framework/Shared/PlatformSpecific/SessionShowingProvider.h"
#include "framework/Shared/Ui/UiInstaller.h"
#include "framework/Shared/Ui/testing/PackagedFiles.h"
#include "framework/Shared/Wallet/Transaction.h"
#include "game/Analytics/Install/GameAnalyticsInstaller.h"
#include "game/Analytics/testing/OffersAnalyticsStandIns.h"
#include "game/Analytics/testing/RecordingAttributionClient.h"
#include "game/JigsawPuzzle/Tutorials/JigsawTutorialSignals.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"
#include "game/ShapesGame/Tutorials/ShapesTutorialSignals.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/InGamePlayerData.h"
#include "game/Shared/Notifications/NotificationSignals.h"
#include "game/Shared/Rank/RankSaver.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TimeAttackSignals.h"
#include "game/Shared/TutorialsSystem/TutorialSignals.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/Shared/Views/Windows/ShellWindows.h"
#include "game/SortGame/SortSignals.h"
#include "game/SortGame/Tutorials/ChallengeTutorialSignals.h"
#include "game/SortGame/Tutorials/SortTutorialSignals.h"
#include "game/SortGame/Tutorials/TimeAttackTutorialSignals.h"

namespace Game::testing {
namespace {

// A home window of its one component, which is all the screen context looks at.
Corvath::Core::testing::TestApp::ResourceFiles RigFiles() {
  auto files = Corvath::Ui::testing::PackagedFiles({"UI/LocalUiRoot", "UI/GlobalUiRoot", "UI/UiBackground"});
  // The stretched transform and the single component are the whole window. The rig only creates it
  // and switches its object on and off, so it needs no child views.
  files.emplace("UI/HomeWindow.json",
                R"({"name": "HomeWindow", "transform": {"type": "RectTransform", "stretch": true},
                    "components": [{"type": "HomeWindow"}]})");
  return files;
}

// Declares the types from left to right through a fold over the comma operator. It sets no options
// on the declarations, so a signal that needs one has to be declared on its own, as
// GameStatusChanged is below.
template <class... TSignals>
void DeclareRigSignals(engine::SignalBus& signals) {
  (signals.DeclareSignal<TSignals>(), ...);
}

}  // namespace

RigApplicationEvents::SubscriptionId RigApplicationEvents::SubscribeApplicationPause(BoolCallback callback) {
  pause_.push_back(std::move(callback));
  // The id is the number of callbacks after the add, so the first is 1. Pause and quit callbacks
  // are counted apart, and the same id can occur in both lists.
  return pause_.size();
}

RigApplicationEvents::SubscriptionId RigApplicationEvents::SubscribeApplicationQuitting(Callback callback) {
  quitting_.push_back(std::move(callback));
  return quitting_.size();
}

void RigApplicationEvents::Pause(bool paused) const {
  // Runs the callbacks at once, in the order they subscribed. A callback must not subscribe
  // another one here, as that would change the container under the loop.
  for (const auto& callback : pause_) callback(paused);
}

void RigApplicationEvents::Quit() const {
  // Reaches the quit callbacks only. A test that wants a pause before the quit has to call
  // Pause(true) itself.
  for (const auto& callback : quitting_) callback();
}

GameAnalyticsRig::GameAnalyticsRig() : app(RigFiles()) {
  // Only the UI module is installed at start. The analytics module is installed by hand further
  // down, once its dependencies are bound.
  app.Start({Corvath::Core::Modules::AutoInstalledModuleAttribute::Of<Corvath::Ui::UiInstaller>(1)});
  RegisterShellWindows(app.Services().Components);
  // The roots have to exist before a window is opened; OpenHomeWindow asks for the local one.
  app.Services().Templates.Instantiate("UI/LocalUiRoot");
  app.Services().Templates.Instantiate("UI/GlobalUiRoot");
  engine::DiContainer& container = app.Container();
  // Taken from the container, not made here, so the rig, the providers and the routers share one
  // bus.
  signals = container.Resolve<engine::SignalBus>();
  // Declared before the providers and routers below are given the bus. A signal that a router of
  // the module starts to follow has to be added to one of these lists.
  DeclareRigSignals<
      Flow::SwitchToMordane, Flow::SwitchToSort, LevelCompleted, LevelStarted, LevelRestarted, LevelEnded,
      LevelStartedAnalyticsSignal, LevelRestarting, LevelCompleting, ChallengeCompleted, TimeAttackLevelCompleting,
      LevelFailing, SwitchingToHome, LevelEndedCoins, TryAnotherModeButtonPressed, RankUpdated, Flow::AppOpeningDone,
      Gdpr::ConsentFlowCompleted, SessionCountIncremented, Flow::UserUpdatedVersion, ConnectionErrorWindowOpen,
      AdsErrorWindowOpen, DnsErrorWindowOpen, SupportMessage, RateUsWindowLowRatingPressed,
      RateUsWindowHighRatingPressed, RateUsWindowClosed, RateUsFeedbackSubmitted, RateUsFeedbackCancelled,
      Corvath::Wallet::TransactionCompleted, AdditionalCoinsOfferAccepted, Shapes::ShapesHintUsed, SortUndoUsed,
      AdditionalBottleUsed, ColorHintOpened, GameStartTutorialStarted, GameStartTutorialEnded, HomePageTutorialStarted,
      HomePageTutorialEnded, SortTutorialStarted, SortTutorialEnded, AdditionalFlaskTutorialSignal,
      Shapes::HintTutorialSignal, GiftBoxJigsawTutorialStarted, GiftBoxJigsawTutorialEnded,
      Shapes::ShapesLevelTutorialStarted, Shapes::ShapesLevelTutorialEnded, TimeAttackTutorialStarted,
      TimeAttackTutorialEnded, ChallengeLevelTutorialStarted, ChallengeLevelTutorialEnded,
      ChallengesPageTutorialStarted, ChallengesPageTutorialEnded, Revive, VelloricGames::PlatformSpecific::GameRated,
      Flow::InitializeHome>(*signals);
  signals->DeclareSignal<GameStatusChanged>().OptionalSubscriber();
  // What the ad, app-open and notification routers of the module follow.
  DeclareRigSignals<Corvath::Ads::PotentialShowAd, Corvath::Ads::AdMediatorSelected, Corvath::Ads::AdDisplayed,
                    Corvath::Ads::InterstitialAdOnCooldown, Corvath::Ads::InterstitialAdWatched,
                    Corvath::Ads::AdClicked, Corvath::Ads::AppOpenAdWatched, Corvath::Ads::RewardedAdWatched,
                    Corvath::Ads::BannerRequested, Corvath::Ads::MRecRequested, Corvath::Ads::AdRevenueReceived,
                    Corvath::Ads::AppOpenAdLoaded, Corvath::Ads::AppOpenAdDisplayed, Corvath::Ads::AppOpenDisplayFailed,
                    Corvath::Ads::AppOpenAdClicked, Corvath::Ads::AppOpenAdHidden, Corvath::Ads::AppOpenAdLoadFailed,
                    NotificationDelivered, NotificationIntended>(*signals);

  analytics = std::make_shared<Corvath::Analytics::testing::RecordingAnalytics>();
  // Set before Make is called, so the level provider can be built on the application's bus.
  levelParts.signals = signals;
  const auto saves =
      Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>());
  levels = levelParts.Make(saves);
  levels->PrepareInitial();
  status = std::make_shared<GameStatusProvider>(container, signals);
  statistic = std::make_shared<PlayerStatistic>(signals, nullptr);
  coins = std::make_shared<Corvath::Wallet::Account>(Coin::Instance(), 0, 0, signals);
  // A fixed start time keeps results independent of the day the tests run.
  clock = std::make_shared<ManualDeviceClock>(platform::notifications::UtcTime(std::chrono::seconds(1'798'000'000)));
  rateUs =
      std::make_shared<MordaneRateUsProvider>(saves, nullptr, signals, configs, nullptr, levels, levelParts.challenges);

  // From here on the objects made above are bound for the module's routers to take. They are the
  // very instances the rig keeps, so a change a test makes through a rig member is seen by
  // whatever resolves that type.
  container.Bind<Corvath::Analytics::IAnalytics>().FromInstance(analytics);
  container.Bind<LevelProvider, ILevelProvider>().FromInstance(levels);
  container.Bind<InGamePlayerData>().FromInstance(
      std::make_shared<InGamePlayerData>(signals, levels, levelParts.challenges, status, levelParts.challenges));
  container.Bind<platform::analytics::IAttributionClient>().FromInstance(
      std::make_shared<RecordingAttributionClient>());
  container.Bind<IGameStatusProvider>().FromInstance(status);
  // One object answers for both interfaces, so StartChallenge and StopChallenges change what
  // challenge and time attack readers see together.
  container.Bind<IChallengesLevelProvider, ITimeAttackLevelProvider>().FromInstance(levelParts.challenges);
  container.Bind<IChallengesSaver>().FromInstance(challengesSave);
  container.Bind<MordaneConfigs>().FromInstance(configs);
  container.Bind<RankSaver>().FromInstance(std::make_shared<RankSaver>(saves, configs));
  container.Bind<IPlayerStatistic>().FromInstance(statistic);
  container.Bind<Corvath::Wallet::IWallet>().FromInstance(std::make_shared<RigCoinWallet>(coins));
  container.Bind<INotEnoughCoinsReward>().FromInstance(notEnoughCoins);
  container.Bind<IBoostCoinsReward>().FromInstance(boostCoins);
  container.Bind<IStarsCoinsReward>().FromInstance(starsCoins);
  container.Bind<IChallengeRewardsConfig>().FromInstance(rewardsConfig);
  container.Bind<MordaneRateUsProvider>().FromInstance(rateUs);
  container.Bind<platform::notifications::IDeviceClock>().FromInstance(clock);
  // Replaces the tracker binding so that Pause and Quit on the rig's own object reach those who
  // subscribe through the container.
  container.Rebind<Corvath::Utils::IApplicationEventsTracker>().FromInstance(applicationEvents);
  Corvath::Core::BindProvider<LevelTimeProvider>(container);
  // Only the address is kept: the component belongs to its game object, and the pointer is valid
  // no longer than that object.
  levelTime = &Corvath::Core::AddInjectedComponent<LevelTimeProvider>(engine::GameObject::Create("LevelClock"));
  app.Engine().Frame();
  // Paused after its first frame, so the frames run later, such as the one in OpenHomeWindow,
  // leave the level time where SetLevelTime put it.
  levelTime->SetIsPaused(true);

  BindOffersAnalyticsStandIns(container, signals, saves, levels);
  GameAnalyticsInstaller().InstallInto(container);
  // Comes after InstallInto, so that a binding made there cannot replace the rig's counters, and
  // before the Resolve below, so that the router is built with them.
  container.Rebind<ILevelPlayCounters>().FromInstance(counters);
  router = container.Resolve<GameAnalyticsEventRouter>();
  // Last, because initialized routers may start to follow signals and read state, and for that
  // every binding above has to be in place.
  container.InitializeAll();
}

GameAnalyticsRig::~GameAnalyticsRig() = default;

void GameAnalyticsRig::Load(std::int32_t mordane, std::int32_t sort, GameMode mode) {
  // Goes through Deserialize, so levels and mode change together as they do with a save; the other
  // fields keep the defaults of LevelSave. Both level numbers have the same type, so mind their
  // order: Load(3, 7, mode) is Mordane level 3 and Sort level 7.
  LevelSave save;
  save.MordaneLevel = mordane;
  save.SortLevel = sort;
  save.Mode = mode;
  levels->Deserialize(save, {});
}

// Replaces the whole status through the real provider: a new GameStatus is built from the state
// alone, and nothing of the previous one is carried over.
void GameAnalyticsRig::SetStatus(GameState state) { status->UpdateStatusTo(GameStatus{state}); }

void GameAnalyticsRig::SetLevelTime(float seconds) { levelTime->SetTime(seconds); }

void GameAnalyticsRig::StartChallenge(ChallengeLevelInfo info) { levelParts.challenges->Start(info); }

// Clears the active flag only; no signal is fired here.
void GameAnalyticsRig::StopChallenges() { levelParts.challenges->active = false; }

void GameAnalyticsRig::OpenHomeWindow() {
  app.Container().Resolve<Corvath::Ui::UiBuilder>()->CreateWindow<HomeWindow>(Corvath::Ui::UiRootType::Local);
  // Gives the new window one frame before the test goes on.
  app.Engine().Frame();
}

void GameAnalyticsRig::SetHomeWindowShown(bool shown) {
  // Call OpenHomeWindow first, as the found window is used without a null check. Hiding it leaves
  // it open but inactive, the state that RouletteAnalytics takes as being on a level.
  app.Container().Resolve<Corvath::Ui::UiBuilder>()->FindWindow<HomeWindow>()->GetGameObject().SetActive(shown);
}

// Reads the latest event of this name under the service tag, so events sent under other tags are
// not found. Each entry is "key=text" without the value's kind, unlike the texts of
// AnalyticsContextRig::Sent().
std::vector<std::string> GameAnalyticsRig::Last(const std::string& name) const {
  std::vector<std::string> texts;
  const auto* event = analytics->Last(Corvath::Analytics::kServiceTag, name);
  // A missing event gives one marker entry, for example "<no OpenShop>". An empty list would look
  // the same as an event sent without parameters.
  if (event == nullptr) return {"<no " + name + ">"};
  for (const auto& [key, value] : event->Parameters) texts.push_back(key + "=" + Corvath::Analytics::ToText(value));
  return texts;
}

}  // namespace Game::testing
