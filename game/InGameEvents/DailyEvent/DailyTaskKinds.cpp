/*
 * Defines how the kinds of daily task count progress, and builds a task from its type id. The
 * factory finds the maker in a table, constructs the task and, unless its saved progress is
 * already full, calls StartTask, which reads parameters and subscribes to the game's signals. From
 * then on the handlers feed AddProgress, directly or by ones through TryUpdateTaskProgress, and
 * the base class saves, announces and completes. Handlers capture the task itself, so their
 * subscriptions must end no later than the task does.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

#include "engine/core/Text.h"
#include "framework/Shared/Wallet/Transaction.h"
#include "game/InGameEvents/DailyEvent/DailyEventTask.h"
#include "game/JigsawPuzzle/JigsawSignals.h"
#include "game/Shared/ShellSignals.h"
#include "game/SortGame/Views/Bottle.h"
#include "game/SortGame/SortSignals.h"

// The nine kinds of daily task; the task-type record's id names the kind.
namespace Game {
namespace {

// Whether a won level counts for the target: in a running challenge by the challenge (time attack or
// not), otherwise by the mode played.
bool LevelCountsFor(TaskTargetMode target, const DailyTaskServicesProvider& services) {
  if (target == TaskTargetMode::AllModes) return true;
  const auto& challenges = services.ChallengesLevelProvider;
  // A running challenge decides alone: a Sort level won in a time attack counts for TimeAttack and
  // not for Sort. If no current challenge is returned, the mode played decides instead.
  if (challenges && challenges->Active()) {
    if (const auto challenge = challenges->CurrentChallenge()) {
      return target == (challenge->IsTimeAttack ? TaskTargetMode::TimeAttack : TaskTargetMode::Challenges);
    }
  }
  // Outside a challenge the TimeAttack and Challenges targets match neither test, so the level
  // does not count for them.
  const GameMode mode = services.LevelProvider->CurrentMode();
  return (mode == GameMode::Sort && target == TaskTargetMode::Sort) ||
         (mode == GameMode::Mordane && target == TaskTargetMode::Mordane);
}

class LevelCompletionTask final : public DailyEventTask {
 public:
  using DailyEventTask::DailyEventTask;
  void StartTask() override {
    // The target is the second parameter: "10, Sort" gives Sort. The first one is not read here.
    if (Params().size() < 2) throw std::invalid_argument("task " + TaskConfig().Id + " names no target mode");
    const auto target = engine::ParseEnum<TaskTargetMode>(Params()[1]);
    if (!target) throw std::invalid_argument("'" + Params()[1] + "' is no target mode");
    target_ = *target;
    Listen(Signals().Subscribe<LevelCompleting>([this] {
      // The target is checked when the level completes and not at the start, because the mode or
      // challenge may have changed since.
      if (!IsPassed() && LevelCountsFor(target_, Services())) TryUpdateTaskProgress();
    }));
  }

 private:
  TaskTargetMode target_ = TaskTargetMode::AllModes;
};

// Counts levels won in challenges that are not time attacks, since LevelCountsFor maps a time
// attack to another target.
class CompleteChallengesTask final : public DailyEventTask {
 public:
  using DailyEventTask::DailyEventTask;
  void StartTask() override {
    Listen(Signals().Subscribe<LevelCompleting>([this] {
      // For this target LevelCountsFor returns true only after it has found a challenge provider,
      // so the provider can be dereferenced in the next condition. The order of the conditions
      // matters.
      if (!IsPassed() && LevelCountsFor(TaskTargetMode::Challenges, Services()) &&
          Services().ChallengesLevelProvider->Active()) {
        TryUpdateTaskProgress();
      }
    }));
  }
};

class FillFlasksWithColorTask final : public DailyEventTask {
 public:
  using DailyEventTask::DailyEventTask;
  void StartTask() override {
    if (Params().empty()) throw std::invalid_argument("task " + TaskConfig().Id + " names no colour");
    // The colour is the last parameter, so "3, Red" and "Red" both name Red.
    const std::string& name = Params().back();
    const auto& colours = Services().DailyEventConfigs->CubesColorsInfo.CubeColorInfos;
    const auto found = std::find_if(colours.begin(), colours.end(), [&name](const CubeColorInfo& colour) {
      return engine::EqualsIgnoringCase(colour.ColorName, name);
    });
    if (found == colours.end()) throw std::invalid_argument("'" + name + "' is no cube colour");
    // The name is resolved once at the start; the handler then compares ids alone.
    colourId_ = found->Id;
    Listen(Signals().Subscribe<BottleCompleted>([this](const BottleCompleted& completed) {
      // The checks run from left to right: the top colour is read only from a bottle that exists
      // and holds something.
      if (completed.bottle != nullptr && completed.bottle->NotEmpty() &&
          completed.bottle->Stack().TopColour() == colourId_) {
        TryUpdateTaskProgress();
      }
    }));
  }

 private:
  std::int32_t colourId_ = 0;
};

class FillSectorsTask final : public DailyEventTask {
 public:
  using DailyEventTask::DailyEventTask;
  void StartTask() override {
    Listen(Signals().Subscribe<LevelCompleting>([this] {
      if (Services().LevelProvider->CurrentMode() != GameMode::Mordane) return;
      const auto& sectors = Services().CurrentShapesFigureSectors;
      // Without a sector source the delta is 0: progress stays the same, but it is still saved and
      // announced.
      AddProgress(static_cast<float>(sectors ? sectors() : 0));
    }));
  }
};

// Measures gains as the rise of the coin balance over a remembered baseline. Spending moves the
// baseline and takes no progress away. With a baseline of 100, a spend with value 70 sets it to
// 70, and a following gain with value 90 adds 20.
class GainCoinsTask final : public DailyEventTask {
 public:
  using DailyEventTask::DailyEventTask;
  void StartTask() override {
    // Must be set before Balance() is called, which dereferences it. The address also serves to
    // recognise coin transactions, so the type object has to outlive the task.
    coin_ = &Services().Money->TypeOf("Coin");
    balance_ = Balance();
    Listen(Signals().Subscribe<Corvath::Wallet::TransactionCompleted>(
        [this](const Corvath::Wallet::TransactionCompleted& transaction) {
          if (transaction.Type != coin_) return;
          if (transaction.Transaction.Type == Corvath::Wallet::TransactionType::Spend) {
            balance_ = transaction.Value.Value();
            return;
          }
          const double gain = transaction.Value.Value() - balance_;
          AddProgress(static_cast<float>(gain));
          // The baseline is taken anew from the wallet, so the next gain is measured from what the
          // wallet holds now.
          balance_ = Balance();
        }));
  }

 private:
  double Balance() const { return Services().Wallet->GetAmountOf(*coin_).Value(); }

  const Corvath::Currencies::ICurrencyType* coin_ = nullptr;
  double balance_ = 0;
};

class GainRankPointsTask final : public DailyEventTask {
 public:
  using DailyEventTask::DailyEventTask;
  void StartTask() override {
    // Adds the signal's score as it stands: a score of 120 moves the progress by 120, up to the
    // maximum.
    Listen(Signals().Subscribe<ScoreUpdated>(
        [this](const ScoreUpdated& score) { AddProgress(static_cast<float>(score.Score)); }));
  }
};

class MoveCubesTask final : public DailyEventTask {
 public:
  using DailyEventTask::DailyEventTask;
  // This listener is not held by a Subscription, so it has to be removed by hand before the task
  // is gone. The base destructor could not reach this override.
  ~MoveCubesTask() override { MoveCubesTask::StopTask(); }
  void StartTask() override {
    // Without a bottle selection the task stays idle: its progress does not grow by moves.
    if (const auto& selection = Services().BottleSelection) {
      listener_ = selection->OnCubePut().AddListener([this] { TryUpdateTaskProgress(); });
      listening_ = true;
    }
  }
  void StopTask() override {
    DailyEventTask::StopTask();
    // The flag is set only when a selection was there to listen to. It also makes repeated stops
    // harmless, as when a completed task is stopped again by its destructor.
    if (listening_) Services().BottleSelection->OnCubePut().RemoveListener(listener_);
    listening_ = false;
  }

 private:
  engine::UiEvent<>::ListenerId listener_ = 0;
  bool listening_ = false;
};

class OpenJigsawPuzzlesTask final : public DailyEventTask {
 public:
  using DailyEventTask::DailyEventTask;
  void StartTask() override { Listen(Signals().Subscribe<OpenJigsawPuzzle>([this] { TryUpdateTaskProgress(); })); }
};

class UseHintsTask final : public DailyEventTask {
 public:
  using DailyEventTask::DailyEventTask;
  void StartTask() override {
    // A used hint and an added bottle count alike, one step each. The hint provider may be absent;
    // bottles are counted either way.
    if (const auto& hints = Services().HintProvider) Listen(hints->OnHintUsed([this] { TryUpdateTaskProgress(); }));
    Listen(Signals().Subscribe<AdditionalBottleUsed>([this] { TryUpdateTaskProgress(); }));
  }
};

using TaskMaker = std::function<std::shared_ptr<DailyEventTask>(std::shared_ptr<DailyTaskServicesProvider>,
                                                                const DailyEventTaskConfig&,
                                                                const DailyEventTaskTypeConfig&)>;

// Gives the differing constructors one common signature, so the table can hold them side by side.
template <class Kind>
TaskMaker MakerOf() {
  return [](std::shared_ptr<DailyTaskServicesProvider> services, const DailyEventTaskConfig& config,
            const DailyEventTaskTypeConfig& type) { return std::make_shared<Kind>(std::move(services), config, type); };
}

// Built on the first call and kept for the rest of the run. Keys are matched exactly, letter case
// included, so "gainCoinsTask" finds nothing.
const std::map<std::string, TaskMaker, std::less<>>& TaskKinds() {
  static const std::map<std::string, TaskMaker, std::less<>> kinds = {
      {"CompleteChallengesTask", MakerOf<CompleteChallengesTask>()},
      {"FillFlasksWithColorTask", MakerOf<FillFlasksWithColorTask>()},
      {"FillSectorsTask", MakerOf<FillSectorsTask>()},
      {"GainCoinsTask", MakerOf<GainCoinsTask>()},
      {"GainRankPointsTask", MakerOf<GainRankPointsTask>()},
      {"LevelCompletionTask", MakerOf<LevelCompletionTask>()},
      {"MoveCubesTask", MakerOf<MoveCubesTask>()},
      {"OpenJigsawPuzzlesTask", MakerOf<OpenJigsawPuzzlesTask>()},
      {"UseHintsTask", MakerOf<UseHintsTask>()},
  };
  return kinds;
}

}  // namespace

std::shared_ptr<DailyEventTask> CreateDailyEventTask(std::shared_ptr<DailyTaskServicesProvider> services,
                                                     const DailyEventTaskConfig& config,
                                                     const DailyEventTaskTypeConfig& type) {
  const auto kind = TaskKinds().find(type.Id);
  if (kind == TaskKinds().end()) return nullptr;
  auto task = kind->second(std::move(services), config, type);
  // Starting is a separate step because a base constructor cannot call the kind's own StartTask. A
  // task rebuilt from a full record gets no subscriptions, so it does not report its completion
  // again.
  if (task->OverallProgressPercentage() < 1) task->StartTask();
  return task;
}

}  // namespace Game
