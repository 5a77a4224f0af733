// A limited-time challenge in the running game (headless): one frame on SortLevel_0451 (13 bottles, 44
// cubes) with the challenge clock running and its count-down view following it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "app/GameHost.h"
#include "engine/io/testing/TempDir.h"
#include "engine/world/Camera.h"
#include "framework/Scripts/Context/AppContext.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Challenges/ChallengeConfigs.h"
#include "game/Challenges/Missions/LimitedTimeSystem.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/Challenges/LimitedTimeView.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/SortGame/Views/Bottle.h"
#include "game/SortGame/Views/BottleSelection.h"
#include "game/SortGame/Views/VantrelLevel.h"

namespace {

// The game playing SortLevel_0451 as a challenge against a ten-minute clock, started by a first selection.
class TimedChallengeRun {
 public:
  // The steps below depend on their order: the home window has to be up before the challenge
  // signals are fired, and the level and its view have to exist before a bottle is picked. None of
  // this is timed, as the object is built outside the measuring loop.
  TimedChallengeRun() {
    app::Options options;
    options.headless = true;
    options.dataDir = data_.Path().string();
    host_ = std::make_unique<app::GameHost>(options);
    host_->Engine().Scenes().LoadScene("Splash");
    StepUntil([this] { return HomeShown(); });
    auto config = std::make_shared<Game::ChallengeConfig>();
    config->ChallengeLevelId = "BenchTimed";
    config->LevelNumber = 1;
    config->Mode = Game::GameMode::Sort;
    config->ModeLevelId = "SortLevel_0451";
    config->ModeLevelNumber = 451;
    config->Mission = {Game::ChallengeType::LimitedTime, 600};
    Signals().Fire<Game::SwitchToChallenges>();
    Signals().Fire(Game::ChallengeStarting{config});
    // The level can be there before its bottles, so the wait also asks for all 13. Level() is
    // tested first, because it copes with a missing context and View() does not.
    StepUntil([this] { return Level() != nullptr && Level()->Bottles().size() >= 13 && View() != nullptr; });
    for (int i = 0; i < 60; ++i) host_->Engine().Step();
    Game::Bottle& first = *Level()->Bottles().front();
    // The pick takes a screen point, so the bottle's world position is projected through the same
    // main camera that is handed to the pick; the depth is dropped.
    const engine::Vector3 point = engine::Camera::Main()->WorldToScreenPoint(first.GetTransform().Position());
    Container().Resolve<Game::BottleSelection>()->TryPickBottle({point.x, point.y}, *engine::Camera::Main());
  }

  engine::DiContainer& Container() { return Corvath::Core::AppContext::Current()->Container(); }
  engine::SignalBus& Signals() { return *Container().Resolve<engine::SignalBus>(); }
  Game::LimitedTimeSystem& Clock() { return *Container().Resolve<Game::LimitedTimeSystem>(); }
  // Returns null while there is no app context, so it can be polled during start-up. Container(),
  // Clock() and View() use the context unchecked and may be called only once it exists.
  Game::VantrelLevel* Level() {
    if (Corvath::Core::AppContext::Current() == nullptr) return nullptr;
    return Container().Resolve<Game::ILevelViewProvider<Game::VantrelLevel>>()->Level();
  }
  Game::LimitedTimeView* View() { return Container().Resolve<Corvath::Ui::UiBuilder>()->FindWindow<Game::LimitedTimeView>(); }
  void Step() { host_->Engine().Step(); }

 private:
  // A home window that exists but is still inactive does not count as shown.
  bool HomeShown() {
    if (Corvath::Core::AppContext::Current() == nullptr) return false;
    const auto* home = Container().Resolve<Corvath::Ui::UiBuilder>()->FindWindow<Game::HomeWindow>();
    return home != nullptr && home->GetGameObject().ActiveSelf();
  }
  template <class Done>
  void StepUntil(Done done) {
    // The condition is tested before each step, so one that already holds costs no frame. With a
    // sleep of at least 1 ms a frame, a wait that never succeeds gives up after 100 seconds or
    // more, and returns without reporting it.
    for (int frame = 0; frame < 100000 && !done(); ++frame) {
      host_->Engine().Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Declared before the host, so it is destroyed after it: the data folder outlives the game using
  // it.
  engine::testing::TempDir data_;
  std::unique_ptr<app::GameHost> host_;
};

// One frame of the game with the clock ticking and the view updating its text (against 16.7 ms).
void BM_TimedChallengeFrame(benchmark::State& state) {
  // The library may call this function several times while it settles the iteration count. The
  // static run is started once and carries on, so its ten minutes are shared by all those calls.
  static TimedChallengeRun run;
  if (!run.Clock().IsRunning()) {
    state.SkipWithError("the challenge clock did not start");
    return;
  }
  for (auto _ : state) run.Step();
  // Read after the loop, to show whether the clock was still running at the end of the measured
  // frames.
  state.counters["timeLeft"] = run.Clock().TimeLeft();
  state.counters["clockRunning"] = run.Clock().IsRunning() ? 1 : 0;
}
BENCHMARK(BM_TimedChallengeFrame)->Unit(benchmark::kMillisecond);

}  // namespace
