// The daily events page over its packaged templates, on a test application with the event's services over
// doubles: one frame of the page with eight task rows while the points bar tweens and ten points fly to it.

#include <benchmark/benchmark.h>

#include "game/InGameEvents/DailyEvent/DailyEventTask.h"
#include "game/InGameEvents/Views/DailyEvent/DailyEventProgressViews.h"
#include "game/InGameEvents/Views/DailyEvent/DailyEventTaskViews.h"
#include "game/InGameEvents/testing/DailyEventViewsApp.h"

namespace {

// Eight tasks of 10 points in 5 steps each.
void EightTasks(Game::testing::DailyEventServicesRig& rig) {
  rig.configs->TasksTypesConfigs = {Game::testing::TaskType("MoveCubesTask", "Move {0} cubes")};
  std::string ids;
  for (int i = 0; i < 8; ++i) {
    const std::string id = "task" + std::to_string(i);
    rig.configs->TasksConfigs.push_back(Game::testing::Task(id, "MoveCubesTask", 1, 5, 10));
    ids += (i == 0 ? "" : ", ") + id;
  }
  rig.configs->EventsConfigs = {Game::testing::EventConfig("day", 1, "", ids, "GoldCoin:50:0.25, GreenGift:1:1")};
}

// Each iteration claims one complete task (its fill tween starts and ten points set off) outside the timing,
// then times the frames until the points have landed, and reports the time per frame.
void BM_DailyEventPageFrameWhileThePointsFly(benchmark::State& state) {
  Game::testing::DailyEventViewsApp views;
  EightTasks(views.rig);
  views.Prepare();
  engine::GameObject& page = views.Build("UI/DailyEvent/DailyEventPage");
  auto* window = page.GetComponentInChildren<Game::DailyEventWindow>();
  auto* points = page.GetComponentInChildren<Game::EventPointsClaimingAnimation>();
  if (window == nullptr || points == nullptr || window->Rows().size() != 8) {
    state.SkipWithError("the page did not build its eight rows");
    return;
  }
  const Game::DailyEventSave fresh = views.rig.saves->Serialize();
  constexpr int kFrames = 30;  // half a second at 60 frames a second: the fill tween and the flight run on
  int claimed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (claimed == 8) {
      views.rig.saves->Deserialize(fresh, {});
      views.rig.tracker->Init();  // the rows are built anew
      claimed = 0;
    }
    const std::string id = "task" + std::to_string(claimed++);
    views.rig.saves->SetTaskProgress(id, 5);
    views.rig.signals->Fire(Game::DailyEventTaskProgressChanged{id});
    window->Rows().front()->TryClaimReward(false);
    state.ResumeTiming();
    for (int frame = 0; frame < kFrames; ++frame) views.app.Engine().Frame();
  }
  state.SetItemsProcessed(state.iterations() * kFrames);
  state.counters["rows"] = static_cast<double>(window->Rows().size());
  state.counters["seconds_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations() * kFrames),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                   benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_DailyEventPageFrameWhileThePointsFly)->Unit(benchmark::kMillisecond);

}  // namespace
