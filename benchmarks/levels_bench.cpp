// The sort solver over every shipped sort level, its slowest level alone, the whole level generator run,
// and one pour of the game's rule book with the snapshot and win check that follow every move.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "framework/configs/ConfigJson.h"
#include "game/SortGame/LevelContentJson.h"
#include "game/SortGame/SortField.h"
#include "tools/levelgen/ConfigTextTable.h"
#include "tools/levelgen/ContentBuilder.h"
#include "tools/levelgen/SortLevelRules.h"

namespace {

using levelgen::LevelContent;

const std::vector<LevelContent>& ShippedSortLevels() {
  static const auto levels = [] {
    const auto table = levelgen::ConfigTextTable::LoadFolder(std::string(MORDANE_RESOURCES_DIR) + "/Configs");
    std::vector<LevelContent> all;
    for (const auto& block : nlohmann::json::parse(table.GetMultiConfigOf("SortLevels_"))) {
      for (const auto& level : Corvath::Configs::ReadJson<Game::LevelsBlock>(block).Levels) {
        all.push_back(*level);
      }
    }
    return all;
  }();
  return levels;
}

double SolveSeconds(const LevelContent& level) {
  const auto started = std::chrono::steady_clock::now();
  const auto report = levelgen::CheckSortLevel(level);
  benchmark::DoNotOptimize(report.solutionLength);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

const LevelContent& SlowestLevel() {
  static const LevelContent& slowest = [&]() -> const LevelContent& {
    const LevelContent* worst = &ShippedSortLevels().front();
    double worstSeconds = 0.0;
    for (const auto& level : ShippedSortLevels()) {
      if (const double seconds = SolveSeconds(level); seconds > worstSeconds) {
        worstSeconds = seconds;
        worst = &level;
      }
    }
    return *worst;
  }();
  return slowest;
}

void BM_SolveAllSortLevels(benchmark::State& state) {
  const auto& levels = ShippedSortLevels();
  double worst = 0.0;
  for (auto _ : state) {
    for (const auto& level : levels) {
      worst = std::max(worst, SolveSeconds(level));
    }
  }
  state.counters["levels"] = static_cast<double>(levels.size());
  state.counters["worst_level_ms"] = worst * 1000.0;
}
BENCHMARK(BM_SolveAllSortLevels)->Unit(benchmark::kMillisecond);

void BM_SolveSlowestSortLevel(benchmark::State& state) {
  const auto& level = SlowestLevel();
  for (auto _ : state) {
    benchmark::DoNotOptimize(levelgen::CheckSortLevel(level).solutionLength);
  }
  state.counters["level"] = level.Level;
}
BENCHMARK(BM_SolveSlowestSortLevel)->Unit(benchmark::kMicrosecond);

// SortLevel_0451: 13 bottles, 44 cubes, the first level of eleven colours.
void BM_SortPourWithSnapshotAndWinCheck(benchmark::State& state) {
  const auto& levels = ShippedSortLevels();
  const auto level = std::find_if(levels.begin(), levels.end(),
                                  [](const LevelContent& candidate) { return candidate.LevelId == "SortLevel_0451"; });
  if (level == levels.end()) {
    state.SkipWithError("SortLevel_0451 is not shipped");
    return;
  }
  Game::SortField field(levelgen::PlayedGlasses(*level));
  int from = 0;
  int to = 0;
  for (int source = 0; source < field.BottleCount() && from == to; ++source) {
    for (int target = 0; target < field.BottleCount(); ++target) {
      if (field.CanPour(source, target, false)) {
        from = source;
        to = target;
        break;
      }
    }
  }
  int cubes = 0;
  for (const auto& bottle : field.Bottles()) cubes += bottle.CubeCount();
  for (auto _ : state) {
    const auto moved = field.Move(from, to, false);
    const auto snapshot = field.Snapshot(level->Level);
    benchmark::DoNotOptimize(snapshot.Glasses.data());
    benchmark::DoNotOptimize(field.AllBottlesCompleted());
    field.MoveCubes(to, from, moved.cubes);  // back, so that every round makes the same pour
  }
  state.counters["bottles"] = field.BottleCount();
  state.counters["cubes"] = cubes;
}
BENCHMARK(BM_SortPourWithSnapshotAndWinCheck);

void BM_GenerateAllLevelContent(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(levelgen::BuildContent(levelgen::ContentOptions{}).configTexts.size());
  }
}
BENCHMARK(BM_GenerateAllLevelContent)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
