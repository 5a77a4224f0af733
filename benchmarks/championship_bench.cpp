// Cost of sorting the championship's leaderboard of the player and 100 bots, each call first bringing the
// bots up to a moment a second later.
#include <chrono>

#include <benchmark/benchmark.h>

#include "game/InGameEvents/DailyChampionship/testing/ChampionshipApp.h"

namespace {

using namespace std::chrono_literals;

// Fills the championship doubles with one event, one task and two kinds of bots, then starts a run
// over them and brings it to the home state. The timed loop only asks the leaderboard for its
// order at ever later moments.
constexpr int kBots = 100;

void BM_GetSortedLeaderboard(benchmark::State& state) {
  auto& doubles = Game::testing::TheChampionshipDoubles();
  doubles = Game::testing::ChampionshipDoubles{};
  // Taken after the reset above, which replaces the configs that doubles points to.
  Game::DCConfigs& configs = *doubles.configs;
  configs.EventsConfigs.Events = {Game::testing::DCEvent("A", 1, 24, 1)};
  configs.TasksConfigs.Tasks = {Game::testing::DCTask("task", Game::TaskTargetMode::AllModes)};
  configs.LeaderboardConfig.LeaderboardsUpdateData = {1, 0.01f, 4, 4, 2, 0.5f};
  // Two halves of 50 make 100 bots; an odd kBots would lose one, as 101 / 2 * 2 is 100.
  configs.LeaderboardConfig.BotsDistributionList = {{"slow", kBots / 2}, {"fast", kBots / 2}};
  configs.BotsConfig.Bots = {{"slow", 1, 0.5f, 0.25f, 1.2f, 0.8f}, {"fast", 1, 1, 0.5f, 1.2f, 0.8f}};
  doubles.network->now = Game::testing::December(28);
  Game::testing::ChampionshipRun run;
  run.Home();
  auto& leaderboard = run.Get<Game::DCLeaderboard>();
  auto now = *doubles.network->now;
  for (auto _ : state) {
    now += 1s;
    benchmark::DoNotOptimize(leaderboard.GetSortedLeaderboard(now).data());
  }
  state.SetItemsProcessed(state.iterations() * (kBots + 1));
}
BENCHMARK(BM_GetSortedLeaderboard);

}  // namespace
