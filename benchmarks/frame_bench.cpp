// One frame of a scene with many components.
#include <benchmark/benchmark.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"

namespace {

// Times the engine's frame loop over a component whose Update is a single addition, so the figures
// show mostly the engine's own cost: first with a standing crowd of objects, then with one object
// made and destroyed per iteration.
struct Spinner : engine::Component {
  float angle = 0;
  void Update() override { angle += 1.0f; }
};

void BM_FrameWith10000Components(benchmark::State& state) {
  engine::testing::TestEngine engine;
  // 10000 / 10 gives 1000 objects of ten components; keep the argument a multiple of ten, or the
  // item count below exceeds the components made.
  const int objects = static_cast<int>(state.range(0)) / 10;
  for (int i = 0; i < objects; ++i) {
    engine::GameObject& object = engine::GameObject::Create("object");
    for (int c = 0; c < 10; ++c) object.AddComponent<Spinner>();
  }
  engine.Frame();
  for (auto _ : state) engine.Frame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWith10000Components)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_CreateAndDestroyObject(benchmark::State& state) {
  engine::testing::TestEngine engine;
  for (auto _ : state) {
    engine::GameObject& object = engine::GameObject::Create("temporary");
    object.AddComponent<Spinner>();
    engine::Destroy(object);
    engine.Frame();
  }
}
BENCHMARK(BM_CreateAndDestroyObject)->Unit(benchmark::kMicrosecond);

}  // namespace
