// The sort solver over every shipped sort level, its slowest level alone, the whole level generator run,
// and one pour of the game's rule book with the snapshot and win check that follow every move.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <nlohmann/json.hpp>

#include "framework/configs/ConfigJson.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/SortGame/Boosters/SortSaver.h"
#include "game/SortGame/Boosters/UndoSystem.h"
#include "game/SortGame/Boosters/testing/BoosterRig.h"
#include "game/SortGame/Rules/LevelContentJson.h"
#include "game/SortGame/Rules/SortField.h"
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

// SortLevel_0451: 13 bottles, 44 cubes, the first level of eleven colours; null when it is not shipped.
const LevelContent* Level0451() {
  const auto& levels = ShippedSortLevels();
  const auto level = std::find_if(levels.begin(), levels.end(),
                                  [](const LevelContent& candidate) { return candidate.LevelId == "SortLevel_0451"; });
  return level == levels.end() ? nullptr : &*level;
}

// The first legal pour of the field, as {from, to}.
std::pair<int, int> FirstPour(const Game::SortField& field) {
  for (int source = 0; source < field.BottleCount(); ++source) {
    for (int target = 0; target < field.BottleCount(); ++target) {
      if (field.CanPour(source, target, false)) return {source, target};
    }
  }
  return {0, 0};
}

void BM_SortPourWithSnapshotAndWinCheck(benchmark::State& state) {
  const LevelContent* level = Level0451();
  if (level == nullptr) {
    state.SkipWithError("SortLevel_0451 is not shipped");
    return;
  }
  Game::SortField field(levelgen::PlayedGlasses(*level));
  const auto [from, to] = FirstPour(field);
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

// A plain sort level of SortLevel_0451 whose history holds `states` snapshots, the last one after a pour.
struct LongHistory {
  explicit LongHistory(const LevelContent& level, int states) {
    LevelContent played = level;
    played.Glasses = levelgen::PlayedGlasses(level);
    rig.levels->levelNumber = level.Level;
    rig.Build(played.Glasses);
    for (int i = 2; i < states; ++i) rig.Record();
    pour = FirstPour(rig.field->Field());
    rig.Pour(pour.first, pour.second);
  }

  Game::testing::BoosterRig rig;
  std::pair<int, int> pour;
};

// A long history with the saver of its level, its saves handed to a scheduler that only counts them.
struct SavedHistory : LongHistory {
  SavedHistory(const LevelContent& level, int states) : LongHistory(level, states) {}
  Game::SortSaver saver{
      Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()),
      rig.levels, rig.field, rig.model, rig.signals, rig.challenges};
};

// What the main thread does for one save of the history: the copy the pool then packs and writes.
void BM_SortSaveMainThreadShare(benchmark::State& state) {
  const LevelContent* level = Level0451();
  if (level == nullptr) {
    state.SkipWithError("SortLevel_0451 is not shipped");
    return;
  }
  SavedHistory history(*level, 500);
  Game::SortSaver& saver = history.saver;
  for (auto _ : state) {
    const Game::SortSave save = saver.Serialize();
    benchmark::DoNotOptimize(save.LevelStates.Shared().data());
  }
  state.counters["states"] = static_cast<double>(history.rig.model->LevelStates.size());
}
BENCHMARK(BM_SortSaveMainThreadShare)->Unit(benchmark::kMicrosecond);

// The same with a new newest state before every save, as play makes one (untimed): the save copies it alone.
void BM_SortSaveMainThreadShareAfterAPour(benchmark::State& state) {
  const LevelContent* level = Level0451();
  if (level == nullptr) {
    state.SkipWithError("SortLevel_0451 is not shipped");
    return;
  }
  SavedHistory history(*level, 500);
  Game::SortSaver& saver = history.saver;
  saver.Serialize();
  for (auto _ : state) {
    state.PauseTiming();
    history.rig.model->LevelStates.pop_back();
    history.rig.Record();
    state.ResumeTiming();
    const Game::SortSave save = saver.Serialize();
    benchmark::DoNotOptimize(save.LevelStates.Shared().data());
  }
  state.counters["states"] = static_cast<double>(history.rig.model->LevelStates.size());
}
BENCHMARK(BM_SortSaveMainThreadShareAfterAPour)->Unit(benchmark::kMicrosecond);

// One undo at the end of a 500-snapshot history: the search, the revert and the history's two removals;
// the pour is made again (untimed) before the next round.
void BM_SortUndoOverLongHistory(benchmark::State& state) {
  const LevelContent* level = Level0451();
  if (level == nullptr) {
    state.SkipWithError("SortLevel_0451 is not shipped");
    return;
  }
  LongHistory history(*level, 500);
  Game::testing::BoosterRig& rig = history.rig;
  rig.configs->UndoConfig.defaultUndoCount = 1;
  Game::UndoSystem undo({rig.configs, rig.field, rig.model, rig.controller, rig.levels, rig.challenges, rig.signals,
                         nullptr});
  undo.Initialize();
  rig.signals->Fire<Game::Flow::PrepareHomeWindow>();
  for (auto _ : state) {
    undo.Undo();
    state.PauseTiming();
    rig.model->LevelStates.pop_back();
    rig.Record();
    rig.Pour(history.pour.first, history.pour.second);
    state.ResumeTiming();
  }
  state.counters["states"] = static_cast<double>(rig.model->LevelStates.size());
}
BENCHMARK(BM_SortUndoOverLongHistory)->Unit(benchmark::kMicrosecond);

void BM_GenerateAllLevelContent(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(levelgen::BuildContent(levelgen::ContentOptions{}).configTexts.size());
  }
}
BENCHMARK(BM_GenerateAllLevelContent)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
