// The in-level bundle button's placement in the running game (headless), as it runs at every level start:
// the level's corners on the main canvas and the designer's placements tried against them, over the busiest
// sort level (SortLevel_0451, 13 bottles) and the largest shapes board (GatheredFigure_0296, 8 x 8, 52 cubes).

#include <benchmark/benchmark.h>

#include "benchmarks/HeadlessGame.h"
#include "engine/tweens/Tweens.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "game/InAppPurchases/Bundles/OpenBundleButtonPlacementDetector.h"
#include "game/ShapesGame/Figures/GatheredFigure.h"
#include "game/ShapesGame/Level/MordaneLevel.h"
#include "game/Shared/LevelProvider.h"
#include "game/SortGame/Views/LevelInitialization.h"
#include "game/SortGame/Views/VantrelLevel.h"

namespace {

using Game::InAppPurchases::OpenBundleButtonPlacementDetector;

// One running game for both modes: the sort scene with SortLevel_0451 first, then the shapes level 296.
class PlacementRun : public bench::HeadlessGame {
 public:
  PlacementRun() {
    Signals().Fire<Game::Flow::SwitchToSort>();
    StepUntil([this] { return ModeLevel<Game::VantrelLevel>() != nullptr && !ModeLevel<Game::VantrelLevel>()->Bottles().empty(); });
    engine::Tweens::KillAll(true);
    ModeLevel<Game::VantrelLevel>()->Reset();
    Step();
    ModeLevel<Game::VantrelLevel>()->Initialization()->InitializeLevel("SortLevel_0451", 451);
    for (int i = 0; i < 3; ++i) Step();
  }
  void SwitchToTheLargestBoard() {
    if (shapes_) return;
    shapes_ = true;
    Container().Resolve<Game::LevelProvider>()->CurrentMordaneLevelNumber().SetTo(296);
    Signals().Fire<Game::Flow::SwitchToMordane>();
    StepUntil([this] {
      const auto* level = ModeLevel<Game::Shapes::MordaneLevel>();
      return level != nullptr && level->InstantiatedGatheredFigure() != nullptr &&
             level->GatheredFigureAddress() == "GatheredFigure_0296";
    });
    for (int i = 0; i < 3; ++i) Step();
  }
  OpenBundleButtonPlacementDetector& Detector() { return *Container().Resolve<OpenBundleButtonPlacementDetector>(); }

 private:
  bool shapes_ = false;
};

PlacementRun& Run() {
  static PlacementRun run;
  return run;
}

void BM_BundleButtonPlacementOnTheBusiestSortLevel(benchmark::State& state) {
  OpenBundleButtonPlacementDetector& detector = Run().Detector();
  if (Run().ModeLevel<Game::VantrelLevel>() == nullptr || Run().ModeLevel<Game::VantrelLevel>()->Bottles().size() < 13) {
    state.SkipWithError("SortLevel_0451 is not in place");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(detector.GetPlacementOnLevel());
  state.counters["placed"] = detector.GetPlacementOnLevel().has_value() ? 1 : 0;
}
BENCHMARK(BM_BundleButtonPlacementOnTheBusiestSortLevel)->Unit(benchmark::kMicrosecond);

void BM_BundleButtonPlacementOnTheLargestShapesBoard(benchmark::State& state) {
  Run().SwitchToTheLargestBoard();
  OpenBundleButtonPlacementDetector& detector = Run().Detector();
  if (Run().ModeLevel<Game::Shapes::MordaneLevel>() == nullptr) {
    state.SkipWithError("the shapes level is not in place");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(detector.GetPlacementOnLevel());
  state.counters["placed"] = detector.GetPlacementOnLevel().has_value() ? 1 : 0;
}
BENCHMARK(BM_BundleButtonPlacementOnTheLargestShapesBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
