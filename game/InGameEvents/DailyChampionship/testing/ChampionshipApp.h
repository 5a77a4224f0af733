/*
 * Provides the doubles and the driver with which tests play the championship through one or more
 * runs. A test sets up the shared doubles, builds a ChampionshipRun, moves it on with Home,
 * LevelCompleted and Advance, and then reads the logs of the doubles or the run's own happened
 * lines. Passing the result of Saves to a new run imitates a restart. The doubles belong to the
 * process and not to a run, so their state and logs span restarts.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/testing/LogCapture.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "framework/Scripts/Context/CoreInstaller.h"
#include "framework/Scripts/Context/testing/TestApp.h"
#include "framework/Scripts/Utils/UtilsInstaller.h"
#include "framework/Shared/Gdpr/GdprSignals.h"
#include "framework/notifications/testing/RecordingNotifications.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/InGameEvents/DailyChampionship/DCCommands.h"
#include "game/InGameEvents/DailyChampionship/DCSignals.h"
#include "game/InGameEvents/DailyChampionship/DailyChampionshipNotifications.h"
#include "game/InGameEvents/InGameEventSignals.h"
#include "game/InGameEvents/Install/DailyChampionshipInstaller.h"
#include "game/InGameEvents/testing/DailyEventRig.h"
#include "game/Shared/Notifications/NotificationSignals.h"
#include "game/Shared/testing/ManualDeviceClock.h"

namespace Game::testing {

// Records what the championship asked of its windows, as lines ("open started from game", "close ended").
class RecordingDCWindows final : public IDCWindows {
 public:
  bool IsEventStartedWindowOpen() override { return startedOpen; }
  void OpenEventStartedWindow(bool isOpenedFromGame) override {
    // Opening sets the flag and logs each time, even if the window is already open, so a repeated
    // request shows up as a second line.
    startedOpen = true;
    log.push_back(isOpenedFromGame ? "open started from game" : "open started at home");
  }
  void CloseEventStartedWindow() override {
    // A close is logged only when the window was open, so redundant closes leave no line.
    if (startedOpen) log.push_back("close started");
    startedOpen = false;
  }
  bool IsEventEndedWindowOpen() override { return endedOpen; }
  void OpenEventEndedWindow() override {
    endedOpen = true;
    log.push_back("open ended");
  }
  void CloseEventEndedWindow() override {
    if (endedOpen) log.push_back("close ended");
    endedOpen = false;
  }
  // Throws so that a test reaching for the leaderboard fails at once; FindEventWindow reports that
  // none exists.
  InGameEventWindow& OpenEventWindow() override { throw std::logic_error("no leaderboard window here"); }
  InGameEventWindow* FindEventWindow() override { return nullptr; }
  // Only the request is recorded; unlike the started and ended windows, the tutorial has no open
  // flag.
  void OpenEventsPageTutorialWindow(bool returnToGameplay) override {
    log.push_back(returnToGameplay ? "open tutorial back to game" : "open tutorial");
  }

  bool startedOpen = false;
  bool endedOpen = false;
  std::vector<std::string> log;
};

// Consent is given by default; a test sets the public field to false to start without it, and
// SetConsent turns it back on.
class TestConsent final : public Gdpr::IUserConsentProvider {
 public:
  bool IsConsent() const override { return consent; }
  void SetConsent() override { consent = true; }
  bool HasNativeGDPR() const override { return false; }
  bool IsInGdprRegion() const override { return false; }
  bool HasNativeConsentSet() const override { return false; }
  bool consent = true;
};

class TestStatus final : public IGameStatusProvider {
 public:
  std::shared_ptr<const GameStatus> CurrentStatus() const override { return status_; }
  // Builds a new object on each update, so a status pointer obtained earlier keeps showing the old
  // state.
  void UpdateStatusTo(const GameStatus& newStatus) override { status_ = std::make_shared<GameStatus>(newStatus); }
  void Set(GameState state) { UpdateStatusTo(GameStatus{state}); }

 protected:
  engine::DiContainer& ListenerContainer() override { throw std::logic_error("no listeners in this test"); }
  // Listeners are dropped, so a state change here notifies nobody; code under test sees it only by
  // asking for CurrentStatus.
  void AddListener(std::shared_ptr<GameStateChangedAction>) override {}

 private:
  // Starts at the home screen, so CurrentStatus is not null even before the first update.
  std::shared_ptr<const GameStatus> status_ = std::make_shared<GameStatus>(GameStatus{GameState::AtHomeScreen});
};

// Records rewards instead of granting them. An amount of 5 logs "reward 5" through whichever
// interface it comes, so the line alone does not tell the kind; the overload with a gift type logs
// its name as well, then the amount.
class CountingReward final : public IRankPointsInGameEventReward,
                             public IRedGiftBoxInGameEventReward,
                             public IGreenGiftBoxInGameEventReward,
                             public IBoosterInGameEventReward {
 public:
  void ApplyPlayerReward(std::int32_t amount) override { log.push_back("reward " + std::to_string(amount)); }
  void ApplyPlayerReward(std::int32_t amount, GiftType booster) override {
    log.push_back("booster " + engine::EnumToName(booster) + " " + std::to_string(amount));
  }
  Game::GiftSource GiftSource() const override { return source; }
  void SetGiftSource(Game::GiftSource value) override { source = value; }
  // Holds just the latest source set, shared by all the interfaces, and is not written to the log.
  Game::GiftSource source = Game::GiftSource::Undefined;
  std::vector<std::string> log;
};

// What one run of the championship sees of the rest of the game; the saves survive into the next run
// (Carry).
struct ChampionshipDoubles {
  // Held by shared_ptr, like the members below, so the app's container and the test work on the
  // same objects: what a test changes here the running championship reads, and what it records the
  // test can inspect.
  std::shared_ptr<DCConfigs> configs = std::make_shared<DCConfigs>();
  std::shared_ptr<TestNetworkClock> network = std::make_shared<TestNetworkClock>();
  std::shared_ptr<TestDailyEventLevels> gate = std::make_shared<TestDailyEventLevels>();
  std::shared_ptr<TestLevelProvider> levels = std::make_shared<TestLevelProvider>();
  std::shared_ptr<TestChallenges> challenges = std::make_shared<TestChallenges>();
  std::shared_ptr<TestStatus> status = std::make_shared<TestStatus>();
  std::shared_ptr<TestConsent> consent = std::make_shared<TestConsent>();
  std::shared_ptr<RecordingDCWindows> windows = std::make_shared<RecordingDCWindows>();
  std::shared_ptr<Corvath::Notifications::testing::RecordingNotifications> notifications =
      std::make_shared<Corvath::Notifications::testing::RecordingNotifications>();
  std::shared_ptr<NotificationsConfig> notificationsConfig = std::make_shared<NotificationsConfig>();
  std::shared_ptr<NotificationsSettings> notificationsSettings = std::make_shared<NotificationsSettings>();
  std::shared_ptr<ManualDeviceClock> deviceClock = std::make_shared<ManualDeviceClock>(platform::notifications::UtcTime{});
  std::shared_ptr<TestWallet> wallet = std::make_shared<TestWallet>();
  std::shared_ptr<RecordingRewardWindows> rewardWindows = std::make_shared<RecordingRewardWindows>();
  std::shared_ptr<CountingReward> reward = std::make_shared<CountingReward>();
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> scheduler =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
};

ChampionshipDoubles& TheChampionshipDoubles();

// The shell's signals and services as the championship needs them, over the doubles.
class ChampionshipDoublesInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Test.ChampionshipDoubles"; }
};

// What a run leaves in the save file for the next one.
struct ChampionshipSaves {
  // The three parts belong together: they are taken in one call to Saves and restored together, so
  // that records, general data and leaderboard agree.
  InGameEventsSave events;
  DCGeneralDataSaveComponent championship;
  DCLeaderboardSave leaderboard;
};

// One run of the game with the championship over the doubles: its saves come from the run before when
// given; every run starts at home (InitializeHome is fired by Home()).
class ChampionshipRun {
 public:
  // Null starts with fresh saves. The pointed-to saves are read only during construction, so they
  // need not outlive it.
  explicit ChampionshipRun(const ChampionshipSaves* before = nullptr);
  ChampionshipSaves Saves();

  template <class T>
  T& Get() {
    // The shared_ptr is released on return, so the reference relies on the container keeping the
    // object. Use Shared to hold on to it.
    return *Shared<T>();
  }
  template <class T>
  std::shared_ptr<T> Shared() {
    return app_.Container().Resolve<T>();
  }
  engine::SignalBus& Signals() { return Get<engine::SignalBus>(); }
  // The same doubles for all runs: lines logged in an earlier run are still there in the next.
  ChampionshipDoubles& Doubles() { return TheChampionshipDoubles(); }
  DCSaveableComponent& Championship() { return Get<DCSaveableComponent>(); }

  void Home();
  void LevelCompleted();
  // Game time and network time move on together.
  void Advance(std::chrono::seconds by);
  // Steps the engine without moving the network clock, unlike Advance.
  void Frames(int count);
  std::string RunningId();
  std::vector<std::string> Logged() const;
  // Lines of what happened: "started <id>", "ended", in order.
  std::vector<std::string> happened;

 private:
  // Member order matters. The log capture exists before the constructor's body starts the app, so
  // startup lines are caught too; on destruction the subscriptions go first, while the app and its
  // signal bus are still alive.
  Corvath::Core::testing::TestApp app_;
  engine::testing::LogCapture log_{engine::LogLevel::Info};
  std::vector<engine::Subscription> subscriptions_;
};

// Events, tasks and rewards for the runs: durations and cooldowns in hours.
DCEventConfig DCEvent(std::string id, std::int32_t priority, float duration, float cooldown, std::string task = "task",
                      std::string rewards = "rewards");
DCTaskConfig DCTask(std::string id, TaskTargetMode mode, std::int32_t maxLevels = 0);
// Without a time this is midnight UTC at the start of the day.
Corvath::Saves::UtcTime December(int day, std::chrono::seconds time = {});

}  // namespace Game::testing
