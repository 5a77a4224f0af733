/*
 * Builds a championship app for tests on top of shared doubles, and drives it through time and
 * game signals. The doubles' installer supplies the signals and services, ChampionshipRun starts
 * the app and loads or initialises the saves, and its methods then fire signals and step frames so
 * that the championship can react. Small factories at the end build configuration records and
 * dates. Configuration in the doubles should be filled in before the run that needs it.
 */
#include "game/InGameEvents/DailyChampionship/testing/ChampionshipApp.h"

#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"

namespace Game::testing {

using Corvath::Core::Modules::AutoInstalledModuleAttribute;

// Built on first use and kept for the whole process, so changes and log lines carry over from one
// run to the next unless the test resets them.
ChampionshipDoubles& TheChampionshipDoubles() {
  static ChampionshipDoubles doubles;
  return doubles;
}

void ChampionshipDoublesInstaller::InstallBindings() {
  DeclareSignal<Flow::InitializeHome>().OptionalSubscriber();
  DeclareSignal<Gdpr::ConsentFlowCompleted>().OptionalSubscriber();
  DeclareSignal<SwitchingToHome>().OptionalSubscriber();
  DeclareSignal<LevelCompleting>().OptionalSubscriber();
  DeclareSignal<LevelStartedAnalyticsSignal>().OptionalSubscriber();
  DeclareSignal<GlobalDateTimeUpdated>().OptionalSubscriber();
  DeclareSignal<InGameEventSaved>().OptionalSubscriber();
  DeclareSignal<NotificationsInitialized>().OptionalSubscriber();
  DeclareSignal<Corvath::Notifications::SaveNotifications>().OptionalSubscriber();
  DeclareSignal<Corvath::Wallet::TransactionCompleted>().OptionalSubscriber();
  // Bindings take the pointers held at install time. A test can alter the objects in place later,
  // but replacing a pointer in the doubles only reaches runs built afterwards.
  ChampionshipDoubles& d = TheChampionshipDoubles();
  engine::DiContainer& c = Container();
  c.Bind<Corvath::Saves::SaveableServices>().FromInstance(Corvath::Saves::testing::DetachedServices(d.scheduler));
  c.BindInterfacesAndSelfTo<InGameEventsSaveComponent, Corvath::Saves::ISaveable, engine::IInitializable>().AsSingle().NonLazy();
  c.Bind<DCConfigs>().FromInstance(d.configs);
  c.Bind<IGlobalDateTimeProvider>().FromInstance(d.network);
  c.Bind<IDailyEventLevels>().FromInstance(d.gate);
  c.Bind<ILevelProvider>().FromInstance(d.levels);
  c.Bind<IChallengesLevelProvider>().FromInstance(d.challenges);
  c.Bind<IGameStatusProvider>().FromInstance(d.status);
  c.Bind<Gdpr::IUserConsentProvider>().FromInstance(d.consent);
  c.Bind<IDCWindows>().FromInstance(d.windows);
  c.Bind<Corvath::Notifications::INotificationsProvider>().FromInstance(d.notifications);
  c.Bind<NotificationsConfig>().FromInstance(d.notificationsConfig);
  c.Bind<NotificationsSettings>().FromInstance(d.notificationsSettings);
  c.Bind<platform::notifications::IDeviceClock>().FromInstance(d.deviceClock);
  c.Bind<Corvath::Wallet::IWallet>().FromInstance(d.wallet);
  auto money = std::make_shared<Corvath::Currencies::MoneyFactory>();
  money->Register<Coin>();
  c.Bind<Corvath::Currencies::MoneyFactory>().FromInstance(money);
  c.Bind<IInGameEventRewardWindows>().FromInstance(d.rewardWindows);
  // One object serves all four reward interfaces, so its log keeps rewards of different kinds in
  // the order they were given.
  c.Bind<IRankPointsInGameEventReward>().FromInstance(d.reward);
  c.Bind<IRedGiftBoxInGameEventReward>().FromInstance(d.reward);
  c.Bind<IGreenGiftBoxInGameEventReward>().FromInstance(d.reward);
  c.Bind<IBoosterInGameEventReward>().FromInstance(d.reward);
}

namespace {

// The settings list is left empty; the events a test wants go into the doubles' configs instead.
Corvath::Core::testing::TestApp::ResourceFiles ChampionshipSettingsFiles() {
  return {{"Settings/DailyChampionship/DailyChampionshipSettings.json", R"({"EventSettingsList": []})"},
          {"Settings/DailyChampionship/DCViewsSettings.json", "{}"},
          {"Texts/NamesList.json", R"({"names": ["Ann", "Ben", "Cid", "Dot", "Eve"]})"}};
}

}  // namespace

ChampionshipRun::ChampionshipRun(const ChampionshipSaves* before) : app_(ChampionshipSettingsFiles()) {
  // The numbers put the core and utility installers first, then the doubles, then the
  // championship's installer, which builds on their bindings.
  app_.Start({AutoInstalledModuleAttribute::Of<Corvath::Core::CoreInstaller>(0),
              AutoInstalledModuleAttribute::Of<Corvath::Utils::UtilsInstaller>(1),
              AutoInstalledModuleAttribute::Of<ChampionshipDoublesInstaller>(2),
              AutoInstalledModuleAttribute::Of<DailyChampionshipInstaller>(3)});
  // Saves are loaded, or set to their initial state, before the subscriptions below, so happened
  // holds no signals sent while loading.
  if (before != nullptr) {
    Get<InGameEventsSaveComponent>().Deserialize(before->events, {});
    Get<DCSaveableComponent>().Deserialize(before->championship, {});
    Get<DCLeaderboardSaveComponent>().Deserialize(before->leaderboard, {});
  } else {
    Get<InGameEventsSaveComponent>().PrepareInitial();
    Get<DCSaveableComponent>().PrepareInitial();
    Get<DCLeaderboardSaveComponent>().PrepareInitial();
  }
  // The id is read while the signal is being handled, so the line names the event running at that
  // moment. The callback keeps this pointer, so the run must stay at its address.
  subscriptions_.push_back(Signals().Subscribe<DCEventStarted>([this] { happened.push_back("started " + RunningId()); }));
  subscriptions_.push_back(Signals().Subscribe<DCEventEnded>([this] { happened.push_back("ended"); }));
}

ChampionshipSaves ChampionshipRun::Saves() {
  // Taken from the live components at the time of the call; a later change in this run does not
  // alter the returned copy.
  return {Get<InGameEventsSaveComponent>().Serialize(), Get<DCSaveableComponent>().Serialize(),
          Get<DCLeaderboardSaveComponent>().Serialize()};
}

void ChampionshipRun::Home() {
  Signals().Fire<Flow::InitializeHome>();
  // The extra frames give work queued by the signal a chance to run before the test looks at the
  // result.
  Frames(2);
}

void ChampionshipRun::LevelCompleted() {
  Signals().Fire<LevelCompleting>();
  Frames(2);
}

void ChampionshipRun::Advance(std::chrono::seconds by) {
  // Network time moves first, so whatever runs during the engine's seconds already reads the later
  // time. When no network time is set it stays unset, and only engine time advances.
  if (Doubles().network->now) *Doubles().network->now += by;
  app_.Engine().Seconds(static_cast<double>(by.count()));
  Frames(2);
}

void ChampionshipRun::Frames(int count) { app_.Engine().Frames(count); }

std::string ChampionshipRun::RunningId() {
  const auto running = Championship().CurrentlyRunningEvent();
  // The placeholder lets tests compare a string without checking for a running event first.
  return running ? running->Id() : "<none>";
}

std::vector<std::string> ChampionshipRun::Logged() const { return log_.Lines(); }

DCEventConfig DCEvent(std::string id, std::int32_t priority, float duration, float cooldown, std::string task,
                      std::string rewards) {
  DCEventConfig event;
  // The id is moved in first because the names are built from event.Id: "a" gives "a name" and "a
  // cup". The parameter itself must not be read after the move.
  event.Id = std::move(id);
  event.Priority = priority;
  event.EventName = event.Id + " name";
  event.NotificationEventName = event.Id + " cup";
  event.TaskId = std::move(task);
  event.Duration = duration;
  event.CooldownBefore = cooldown;
  event.RewardsSetId = std::move(rewards);
  return event;
}

DCTaskConfig DCTask(std::string id, TaskTargetMode mode, std::int32_t maxLevels) {
  DCTaskConfig task;
  task.Id = std::move(id);
  task.TargetMode = mode;
  task.MaxLevels = maxLevels;
  task.IconsSetId = "set";
  return task;
}

Corvath::Saves::UtcTime December(int day, std::chrono::seconds time) {
  using namespace std::chrono;
  // December(3, 2h) is 02:00 UTC on 3 December 2026. The time is simply added, so 25h lands on the
  // following day, and day 32 runs on into 1 January 2027.
  return Corvath::Saves::UtcTime(sys_days(year(2026) / std::chrono::December / std::chrono::day(static_cast<unsigned>(day)))) +
         time;
}

}  // namespace Game::testing
