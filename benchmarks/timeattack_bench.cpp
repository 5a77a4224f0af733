// The time attack in the running game (headless): the completed window's Next to the first frame of the next
// level, every level SortLevel_0451 (13 bottles, 44 cubes) under its clock.

#include <benchmark/benchmark.h>

#include "benchmarks/HeadlessGame.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TimeAttackSignals.h"
#include "game/SortGame/Views/VantrelLevel.h"
#include "game/TimeAttack/TimeAttackConfigs.h"
#include "game/TimeAttack/TimeAttackSaver.h"

namespace {

// The game in the time attack at its level 3 (past the tutorial levels and their explanation), each level's
// board SortLevel_0451.
class TimeAttackRun : public bench::HeadlessGame {
 public:
  TimeAttackRun() {
    for (auto& level : Container().Resolve<Game::TimeAttackConfigs>()->TimeAttackLevelsContentConfig.levels) {
      level.ModeLevelId = "SortLevel_0451";
    }
    Container().Resolve<Game::TimeAttackSaver>()->CurrentSave().CurrentLevel = 3;
    started_ = Signals().Subscribe<Game::LevelStarted>([this] { ++starts_; });
    Signals().Fire<Game::SwitchToTimeAttack>();
    StepUntil([this] { return starts_ > 0 && Level() != nullptr && Level()->Bottles().size() >= 13; });
  }

  // Next: the next level replaces the last; returns once the frame that started it has run. The frames run on
  // the real clock, so the time includes the flow's own waits (the frame before the start, the level's loading).
  void Next() {
    const int before = starts_;
    Signals().Fire<Game::TimeAttackLevelCompleted>();
    for (int frame = 0; frame < 100000 && starts_ == before; ++frame) Step();
  }
  Game::VantrelLevel* Level() { return ModeLevel<Game::VantrelLevel>(); }
  int Starts() const { return starts_; }

 private:
  engine::Subscription started_;
  int starts_ = 0;
};

// Next to the next level's first frame (its bottles built and laid out, the heads-up window and clock in place).
void BM_TimeAttackNextToFirstFrame(benchmark::State& state) {
  static TimeAttackRun run;
  if (run.Starts() == 0 || run.Level() == nullptr) {
    state.SkipWithError("the time attack did not start");
    return;
  }
  const int before = run.Starts();
  for (auto _ : state) run.Next();
  state.counters["levelsStarted"] = run.Starts() - before;
  state.counters["bottles"] = static_cast<double>(run.Level()->Bottles().size());
}
BENCHMARK(BM_TimeAttackNextToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
