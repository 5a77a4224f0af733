#include <benchmark/benchmark.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Physics.h"
#include "engine/world/Rigidbody.h"

namespace {

using namespace engine;

// 1,000 unit boxes on a 40 x 25 grid of the x-z plane, each under a parent (pieces hold their cubes), on
// two layers; the ray comes straight down from above the middle, as a tap does.
void BuildField() {
  for (int piece = 0; piece < 100; ++piece) {
    GameObject& root = GameObject::Create("Piece");
    for (int cube = 0; cube < 10; ++cube) {
      const int index = piece * 10 + cube;
      GameObject& object = GameObject::Create("Cube", &root.GetTransform());
      object.GetTransform().SetPosition(
          {static_cast<float>(index % 40) * 1.1f, 0, static_cast<float>(index / 40) * 1.1f});
      object.AddComponent<BoxCollider>().SetLayer(index % 2);
    }
  }
}

void BM_RaycastThousandBoxes(benchmark::State& state) {
  testing::TestEngine engine;
  BuildField();
  const Ray ray({22, 50, 13.2f}, {0, -1, 0});
  for (auto _ : state) {
    auto hit = Physics::Raycast(ray, 100, Physics::LayerMask(0));
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_RaycastThousandBoxes);

void BM_RaycastAllThousandBoxes(benchmark::State& state) {
  testing::TestEngine engine;
  BuildField();
  const Ray ray({-1, 0.2f, 0.1f}, {1, 0, 0});  // along a row: about 40 hits
  for (auto _ : state) {
    auto hits = Physics::RaycastAll(ray);
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_RaycastAllThousandBoxes);

void BM_OverlapSphereThousandBoxes(benchmark::State& state) {
  testing::TestEngine engine;
  BuildField();
  for (auto _ : state) {
    auto found = Physics::OverlapSphere({22, 0, 13.2f}, 1.5f);
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_OverlapSphereThousandBoxes);

// One frame of the field's thousand cubes carrying bodies: all kinematic (a level in play), or all let loose,
// falling and spinning (a field falling to pieces).
void BM_FrameOfThousandBodies(benchmark::State& state) {
  testing::TestEngine engine;
  BuildField();
  const bool loose = state.range(0) != 0;
  for (Collider* collider : Collider::All(engine.GetWorld())) {
    auto& body = collider->GetGameObject().AddComponent<Rigidbody>();
    body.SetKinematic(!loose);
    body.AddImpulseAtPosition({0, 0, -6}, collider->GetTransform().Position() + Vector3{0.3f, 0.2f, 0});
  }
  for (auto _ : state) engine.Frame();
}
BENCHMARK(BM_FrameOfThousandBodies)->Arg(0)->Arg(1);

}  // namespace
