// A limited-time challenge in the running game (headless): one frame on SortLevel_0451 (13 bottles, 44
// cubes) with the challenge clock running and its count-down view following it.

#include <benchmark/benchmark.h>

#include <memory>

#include "benchmarks/HeadlessGame.h"
#include "engine/world/Camera.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Challenges/ChallengeConfigs.h"
#include "game/Challenges/Missions/LimitedTimeSystem.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/Challenges/LimitedTimeView.h"
#include "game/SortGame/Views/Bottle.h"
#include "game/SortGame/Views/BottleSelection.h"
#include "game/SortGame/Views/VantrelLevel.h"

namespace {

// The game playing SortLevel_0451 as a challenge against a ten-minute clock, started by a first selection.
class TimedChallengeRun : public bench::HeadlessGame {
 public:
  TimedChallengeRun() {
    auto config = std::make_shared<Game::ChallengeConfig>();
    config->ChallengeLevelId = "BenchTimed";
    config->LevelNumber = 1;
    config->Mode = Game::GameMode::Sort;
    config->ModeLevelId = "SortLevel_0451";
    config->ModeLevelNumber = 451;
    config->Mission = {Game::ChallengeType::LimitedTime, 600};
    Signals().Fire<Game::SwitchToChallenges>();
    Signals().Fire(Game::ChallengeStarting{config});
    StepUntil([this] { return Level() != nullptr && Level()->Bottles().size() >= 13 && View() != nullptr; });
    for (int i = 0; i < 60; ++i) Step();
    Game::Bottle& first = *Level()->Bottles().front();
    const engine::Vector3 point = engine::Camera::Main()->WorldToScreenPoint(first.GetTransform().Position());
    Container().Resolve<Game::BottleSelection>()->TryPickBottle({point.x, point.y}, *engine::Camera::Main());
  }

  Game::LimitedTimeSystem& Clock() { return *Container().Resolve<Game::LimitedTimeSystem>(); }
  Game::VantrelLevel* Level() { return ModeLevel<Game::VantrelLevel>(); }
  Game::LimitedTimeView* View() {
    return Container().Resolve<Corvath::Ui::UiBuilder>()->FindWindow<Game::LimitedTimeView>();
  }
};

// One frame of the game with the clock ticking and the view updating its text (against 16.7 ms).
void BM_TimedChallengeFrame(benchmark::State& state) {
  static TimedChallengeRun run;
  if (!run.Clock().IsRunning()) {
    state.SkipWithError("the challenge clock did not start");
    return;
  }
  for (auto _ : state) run.Step();
  state.counters["timeLeft"] = run.Clock().TimeLeft();
  state.counters["clockRunning"] = run.Clock().IsRunning() ? 1 : 0;
}
BENCHMARK(BM_TimedChallengeFrame)->Unit(benchmark::kMillisecond);

}  // namespace
