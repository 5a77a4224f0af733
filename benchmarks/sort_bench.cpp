// The colour sort mode in the running game (headless): a pour through the tap rule on SortLevel_0451
// (13 bottles, 44 cubes) with the state history's snapshot and the win check, and one frame with four
// cubes in flight.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "benchmarks/HeadlessGame.h"
#include "engine/tweens/Tweens.h"
#include "engine/world/Camera.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "game/SortGame/Views/Bottle.h"
#include "game/SortGame/Views/BottleSelection.h"
#include "game/SortGame/Views/LevelInitialization.h"
#include "game/SortGame/Views/VantrelLevel.h"

namespace {

using Game::Bottle;
using Game::VantrelLevel;

// The game on the sort scene with SortLevel_0451 in place of the first level.
class SortGameRun : public bench::HeadlessGame {
 public:
  SortGameRun() {
    Signals().Fire<Game::Flow::SwitchToSort>();
    StepUntil([this] { return Level() != nullptr && !Level()->Bottles().empty(); });
    Rebuild();
  }
  // SortLevel_0451 afresh in the level area in place.
  void Rebuild() {
    engine::Tweens::KillAll(true);
    Level()->Reset();
    Step();
    Level()->Initialization()->InitializeLevel("SortLevel_0451", 451);
    for (int i = 0; i < 3; ++i) Step();
  }

  Game::BottleSelection& Selection() { return *Container().Resolve<Game::BottleSelection>(); }
  VantrelLevel* Level() { return ModeLevel<VantrelLevel>(); }
  // The screen point of a bottle's centre.
  engine::Vector2 ScreenPointOf(const Bottle& bottle) {
    const engine::Vector3 point = engine::Camera::Main()->WorldToScreenPoint(bottle.GetTransform().Position());
    return {point.x, point.y};
  }
  void Tap(const Bottle& bottle) { Selection().TryPickBottle(ScreenPointOf(bottle), *engine::Camera::Main()); }
};

SortGameRun& Run() {
  static SortGameRun run;
  return run;
}

// Bottles that hold nothing or a single run of one colour: a cube can go back and forth between two.
std::vector<Bottle*> SingleRunBottles(const VantrelLevel& level) {
  std::vector<Bottle*> found;
  for (Bottle* bottle : level.Bottles()) {
    if (bottle->Empty() || bottle->CountSameColorCubes() == bottle->Stack().CubeCount()) found.push_back(bottle);
  }
  return found;
}

// A cube moved between two such bottles, each pour tapped (pick, then pour), its snapshot recorded by the
// history's chain, its cubes landed at once and the win check run on landing.
void BM_SortPourThroughTryPickBottle(benchmark::State& state) {
  SortGameRun& run = Run();
  VantrelLevel& level = *run.Level();
  std::vector<Bottle*> pair = SingleRunBottles(level);
  if (pair.size() < 2) {
    state.SkipWithError("SortLevel_0451 has no two bottles to pour between");
    return;
  }
  Bottle* from = pair[0]->Empty() ? pair[1] : pair[0];
  Bottle* to = from == pair[0] ? pair[1] : pair[0];
  if (from->Empty()) {
    run.Tap(*level.Bottles().front());
    run.Tap(*from);
    engine::Tweens::KillAll(true);
  }
  for (auto _ : state) {
    run.Tap(*from);
    run.Tap(*to);
    engine::Tweens::KillAll(true);
    std::swap(from, to);
  }
}
BENCHMARK(BM_SortPourThroughTryPickBottle)->Unit(benchmark::kMicrosecond);

// Four one-cube pours started on a fresh SortLevel_0451 (two into each empty bottle), then one frame of the
// game while their cubes fly (against 16.7 ms).
void BM_SortFrameWithFourCubesInFlight(benchmark::State& state) {
  SortGameRun& run = Run();
  VantrelLevel& level = *run.Level();
  int flying = 0;
  for (auto _ : state) {
    state.PauseTiming();
    run.Rebuild();
    int started = 0;
    const std::vector<Bottle*> bottles = level.Bottles();
    for (Bottle* from : bottles) {
      for (Bottle* to : bottles) {
        if (started == 4 || !level.Field().CanPour(from->Index(), to->Index(), false)) continue;
        if (from->FirstCube()->IsMoving() || from->CountSameColorCubes() != 1 || to->CountFreeSpots() < 1) continue;
        run.Tap(*from);
        run.Tap(*to);
        ++started;
      }
    }
    flying = 0;
    for (Bottle* bottle : bottles) {
      for (const Game::SortCube* cube : bottle->CubesStack()) flying += cube->IsMoving() ? 1 : 0;
    }
    state.ResumeTiming();
    run.Step();
  }
  state.counters["cubesInFlight"] = flying;
}
BENCHMARK(BM_SortFrameWithFourCubesInFlight)->Unit(benchmark::kMillisecond);

}  // namespace
