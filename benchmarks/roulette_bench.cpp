// One spin of the daily wheel over a player's history of 10,000 drawn sectors, with the packaged shape of
// the configuration (eight sectors, three rows, three classes): the weights are rebuilt from the whole
// history at every spin.

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "game/Shared/Roulette/testing/RouletteRig.h"

namespace {

using Game::testing::RouletteRig;

void BM_UseSpinOverTenThousandSectors(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);  // every spin logs its weights
  auto configs = Game::testing::RouletteTestConfigs();
  configs->SectorsProbabilities.ProbabilityDistributions = {
      Game::ProbabilityType::Low,    Game::ProbabilityType::Low,    Game::ProbabilityType::High,
      Game::ProbabilityType::Medium, Game::ProbabilityType::Medium, Game::ProbabilityType::Low,
      Game::ProbabilityType::High,   Game::ProbabilityType::High};
  configs->SectorsProbabilities.ProbabilityTypesList = {
      {Game::ProbabilityType::Low, 1}, {Game::ProbabilityType::Medium, 0.999f}, {Game::ProbabilityType::High, 0.998f}};
  RouletteRig rig(configs);
  rig.shop->Add("cubes_a", Game::Shop::ShopGroup::SortCubes);
  rig.shop->Add("blocks_a", Game::Shop::ShopGroup::ShapesBlocks);
  Game::RouletteSave save;
  for (int sector = 0; sector < 10'000; ++sector) save.SelectedSectors.push_back(sector % 8);
  rig.saver->Deserialize(save, {});
  for (auto _ : state) {
    state.PauseTiming();
    rig.saver->Deserialize(save, {});
    state.ResumeTiming();
    benchmark::DoNotOptimize(rig.roulette->UseSpin(Game::SpinType::Rewarded));
  }
  engine::Log::SetConsoleLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_UseSpinOverTenThousandSectors)->Unit(benchmark::kMicrosecond);

}  // namespace
