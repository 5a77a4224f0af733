// One frame of many running tweens, and the cost of making and freeing them.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"

namespace {

// Endless yoyo loops so that every measured frame has the full count running.
void BM_FrameOfFloatTweens(benchmark::State& state) {
  engine::testing::TestEngine engine;
  std::vector<float> values(static_cast<std::size_t>(state.range(0)));
  for (float& value : values) {
    engine::Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1, 1)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  engine.Frame();
  for (auto _ : state) engine.Frame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfFloatTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameOfTransformMoves(benchmark::State& state) {
  engine::testing::TestEngine engine;
  for (int i = 0; i < state.range(0); ++i) {
    engine::Transform& transform = engine::GameObject::Create("mover").GetTransform();
    engine::TransformTweens::Move(transform, {10, 5, 0}, 1).SetLoops(-1, engine::LoopType::Yoyo);
  }
  engine.Frame();
  for (auto _ : state) engine.Frame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfTransformMoves)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A sequence of tweens made, run to its end in one long frame and freed.
void BM_SequenceLifetime(benchmark::State& state) {
  engine::testing::TestEngine engine(0.3);
  float value = 0;
  engine.Frame();
  for (auto _ : state) {
    auto tween = [&] { return engine::Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1, 0.1f); };
    engine::Tweens::NewSequence().Append(tween()).Join(tween()).Append(tween()).AppendCallback([] {});
    engine.Frame();
    engine.Frame();
  }
}
BENCHMARK(BM_SequenceLifetime)->Unit(benchmark::kMicrosecond);

}  // namespace
