/*
 * A test rig that wires the daily event's services together over doubles, so a test changes a
 * double's field or a config and then fires a signal or advances the clock. Every service shares
 * one signal bus, one scheduler and one services bundle, so what one of them saves or fires is
 * visible to the others. The members are built in declaration order, each from those above it;
 * then the constructor body declares the signals, prepares the saves and initializes the tracker
 * before the loader. The free functions at the end build configuration records with usable
 * defaults.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/Shared/Wallet/Transaction.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/InGameEvents/DailyEvent/DailyEventLoader.h"
#include "game/InGameEvents/DailyEvent/DailyEventSignals.h"
#include "game/InGameEvents/InGameEventSignals.h"
#include "game/InGameEvents/testing/InGameEventsDoubles.h"
#include "game/JigsawPuzzle/JigsawSignals.h"
#include "game/Shared/GlobalDateTime/GlobalDateTimeUpdated.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/testing/ShellDoubles.h"
#include "game/Shared/testing/TestLevelParts.h"
#include "game/Shared/testing/TestWallet.h"
#include "game/SortGame/SortSignals.h"

namespace Game::testing {

// A network clock that answers what it is told (none: not known yet).
class TestNetworkClock final : public IGlobalDateTimeProvider {
 public:
  std::optional<Corvath::Saves::UtcTime> TryGetCurrentGlobalDateTime() override {
    // Counts the requests, so a test can tell whether the time was asked for again or reused.
    ++asked;
    return now;
  }
  // Leaves the counter alone: reading the known time is not a request.
  std::optional<Corvath::Saves::UtcTime> KnownGlobalDateTime() const override { return now; }
  std::optional<Corvath::Saves::UtcTime> now;
  int asked = 0;
};

// Player levels and status as plain fields, read at each call, so a test can change them after the
// loader has been built.
class TestDailyEventLevels final : public IDailyEventLevels {
 public:
  std::int32_t ShapesLevel() const override { return shapes; }
  std::int32_t SortLevel() const override { return sort; }
  std::int32_t TimeAttackLevel() const override { return timeAttack; }
  bool IsInitialStatus() const override { return initial; }
  std::int32_t shapes = 5, sort = 5, timeAttack = 1;
  bool initial = false;
};

// The daily event's services over test doubles on a given signal bus and routine host: the signals declared
// (those not declared yet), the saves detached, the challenges, levels and wallet settable. Tasks and events
// are given per test.
struct DailyEventServicesRig {
  DailyEventServicesRig(std::shared_ptr<engine::SignalBus> bus, std::shared_ptr<Corvath::Utils::IRoutineProvider> routineHost)
      : signals(std::move(bus)), routines(std::move(routineHost)) {
    // Declared ahead of the preparation and Initialize calls below, so these signals exist on the
    // bus before any of those run.
    Declare<PrepareDailyEvent, DailyEventPrepared, DailyEventStarted, DailyEventFinished, DailyEventTasksPrepared,
            DailyEventTaskProgressChanged, DailyEventTaskRewardClaimed, DailyEventRewardClaimed, DailyEventTimerStarted,
            DailyEventTimerEnded, DailyEventAnalyticsSignals::DailyTasksEventPassed,
            DailyEventAnalyticsSignals::DailyTaskNotCompleted, DailyEventAnalyticsSignals::DailyTaskCompleted,
            InGameEventSaved, GlobalDateTimeUpdated, LevelCompleting, ScoreUpdated, BottleCompleted,
            AdditionalBottleUsed, OpenJigsawPuzzle, Corvath::Wallet::TransactionCompleted>();
    money->Register<Coin>();
    saves->PrepareInitial();
    events->PrepareInitial();
    tracker->Initialize();
    loader->Initialize();
  }

  // Folds over the list and skips a type the bus already has, so it can run on a bus shared with
  // an application and again later with more signals.
  template <class... Signals>
  void Declare() {
    ((signals->IsDeclared<Signals>() ? void() : void(signals->DeclareSignal<Signals>().OptionalSubscriber())), ...);
  }

  // Records every firing of T into `lines` through `describe`.
  template <class T, class Describe>
  void Record(Describe describe) {
    // The handler captures this rig, and its subscription is kept in `recorders`. A firing adds
    // one line at the end, so lines of different signal types stay in firing order.
    recorders.push_back(signals->Subscribe<T>([this, describe](const T& signal) { lines.push_back(describe(signal)); }));
  }

  std::shared_ptr<engine::SignalBus> signals;
  std::shared_ptr<Corvath::Utils::IRoutineProvider> routines;
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> scheduler =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  std::shared_ptr<DailyEventConfigs> configs = std::make_shared<DailyEventConfigs>();
  // This component and the next are given the same scheduler, so one counter covers the scheduling
  // of both saves.
  std::shared_ptr<DailyEventSaveableComponent> saves =
      std::make_shared<DailyEventSaveableComponent>(Corvath::Saves::testing::DetachedServices(scheduler));
  std::shared_ptr<InGameEventsSaveComponent> events =
      std::make_shared<InGameEventsSaveComponent>(Corvath::Saves::testing::DetachedServices(scheduler), signals);
  std::shared_ptr<DailyEventTimer> timer = std::make_shared<DailyEventTimer>(routines, signals);
  std::shared_ptr<TestChallenges> challenges = std::make_shared<TestChallenges>();
  std::shared_ptr<TestLevelProvider> levels = std::make_shared<TestLevelProvider>();
  std::shared_ptr<TestWallet> wallet = std::make_shared<TestWallet>();
  std::shared_ptr<Corvath::Currencies::MoneyFactory> money = std::make_shared<Corvath::Currencies::MoneyFactory>();
  std::int32_t shapesSectors = 0;
  // Holds copies of the pointers above, so they must be declared earlier and a test should change
  // the doubles in place: assigning another object to `wallet` would not reach the services.
  std::shared_ptr<DailyTaskServicesProvider> services = std::make_shared<DailyTaskServicesProvider>(
      DailyTaskServicesProvider{timer, signals, saves, challenges, levels, wallet, money, nullptr, configs, nullptr,
                                events, [this] { return shapesSectors; }});
  std::shared_ptr<DailyEventProgressTracker> tracker = std::make_shared<DailyEventProgressTracker>(services);
  std::shared_ptr<TestNetworkClock> network = std::make_shared<TestNetworkClock>();
  std::shared_ptr<TestDailyEventLevels> gate = std::make_shared<TestDailyEventLevels>();
  std::shared_ptr<DailyEventLoader> loader = std::make_shared<DailyEventLoader>(services, tracker, network, gate);
  std::vector<std::string> lines;
  // Declared after `lines`, so it is destroyed first, while the vector the handlers write to still
  // exists.
  std::vector<engine::Subscription> recorders;
};

// The routines on a manual clock of their own.
struct DailyEventRigClock {
  // A base of its own, because bases are built before the members of later bases: as a member of
  // the rig below it would not exist yet when its routines are passed on.
  RoutinesOnManualClock clock;
};

// The daily event's services on a signal bus of their own and the routines on a manual clock.
struct DailyEventRig : DailyEventRigClock, DailyEventServicesRig {
  // The clock's base is listed first, so `clock.routines` is ready here and outlives the services
  // that use it.
  DailyEventRig() : DailyEventServicesRig(std::make_shared<engine::SignalBus>(), clock.routines) {}
};

// A task record of the configuration.
inline DailyEventTaskConfig Task(std::string id, std::string type, std::int32_t complexity = 1, float maxProgress = 5,
                                 float points = 10, std::string params = "5") {
  // With only an id and a type the task is enabled and has complexity 1, progress up to 5, 10
  // points and the parameter text "5".
  DailyEventTaskConfig task;
  task.Id = std::move(id);
  task.IsEnabled = true;
  task.TaskTypeId = std::move(type);
  task.Params = std::move(params);
  task.Points = points;
  task.Complexity = complexity;
  task.MaxProgress = maxProgress;
  return task;
}

inline DailyEventTaskTypeConfig TaskType(std::string id, std::string description = "Do {0}") {
  DailyEventTaskTypeConfig type;
  type.Id = std::move(id);
  type.Description = std::move(description);
  return type;
}

inline DailyEventConfig EventConfig(std::string id, std::int32_t priority, std::string tasksByComplexity,
                                    std::string tasksIds = "", std::string reward = "") {
  // The task lists and the reward are raw configuration text, stored as given; those left out stay
  // empty.
  DailyEventConfig event;
  event.Id = std::move(id);
  event.Priority = priority;
  event.TasksByComplexity = std::move(tasksByComplexity);
  event.TasksIds = std::move(tasksIds);
  event.Reward = std::move(reward);
  return event;
}

}  // namespace Game::testing
