// One frame of the running game while the roulette wheel turns onto the drawn sector: the turn's tween, the
// eight gifts going round it kept upright, the layout and the drawing. An overlay makes the turn long enough
// that every measured frame is one of it.

#include <benchmark/benchmark.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "benchmarks/HeadlessGame.h"
#include "engine/io/testing/TempDir.h"
#include "engine/resources/ResourceStore.h"
#include "game/Shared/Roulette/RouletteSignals.h"
#include "game/Shared/Roulette/Views/RouletteWindow.h"

namespace {

using nlohmann::json;

// The shipped window whose result turn lasts ten minutes.
void WriteSlowTurn(const std::filesystem::path& overlay) {
  const engine::ResourceStore packaged(engine::ResourceStore::PackagedRoot());
  json window = json::parse(packaged.LoadText("UI/RouletteWindow"));
  for (json& component : window["components"]) {
    if (component["type"] == "RouletteWindow") component["rouletteSpinDuration"] = 600;
  }
  std::filesystem::create_directories(overlay / "UI");
  std::ofstream(overlay / "UI" / "RouletteWindow.json") << window.dump();
}

void BM_RouletteTurningWheelFrame(benchmark::State& state) {
  engine::testing::TempDir overlay;
  WriteSlowTurn(overlay.Path());
  bench::HeadlessGame game(overlay.Path().string());
  const auto window = [&game] {
    return game.Container().Resolve<Corvath::Ui::UiBuilder>()->FindWindow<Game::RouletteWindow>();
  };
  game.Signals().Fire(Game::OpenRouletteWindow{});
  game.StepUntil([&] { return window() != nullptr && window()->IsIdle(); });
  if (window() == nullptr || !window()->CanSpin()) {
    state.SkipWithError("the roulette window did not open or has no free spin");
    return;
  }
  window()->Spin();
  // Past the wait before the turn: the turn's target is set as it starts.
  game.StepUntil([&] { return window()->ResultAngle() != 0; });
  for (auto _ : state) {
    game.Step();
    game.Render();
  }
  state.counters["turnDegrees"] = static_cast<double>(-window()->ResultAngle());
}
BENCHMARK(BM_RouletteTurningWheelFrame)->Unit(benchmark::kMillisecond);

}  // namespace
