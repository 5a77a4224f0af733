// One software-rendered frame of a full-screen canvas with 500 elements (images and labels).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/ImageCodec.h"
#include "engine/render/ScreenRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiTestScene.h"

namespace {

// A grid of cells over the 1080 x 1920 canvas, alternating a sliced button, a disc, a plain box and a
// label, each cell 108 x 76 units.
void BuildScene(engine::testing::UiTestScene& scene, int elements) {
  constexpr int kColumns = 10;
  for (int i = 0; i < elements; ++i) {
    const engine::Rect cell{static_cast<float>(i % kColumns) * 108, static_cast<float>(i / kColumns) * 38, 104, 72};
    const std::string name = "Element" + std::to_string(i);
    switch (i % 4) {
      case 0: {
        auto& image = scene.AddWith<engine::Image>(name, cell);
        image.SetSprite("button");
        image.SetType(engine::Image::Type::Sliced);
        image.SetColor(engine::Color{0.3f, 0.6f, 0.9f, 1});
        break;
      }
      case 1: scene.AddWith<engine::Image>(name, cell).SetSprite("circle"); break;
      case 2: scene.AddWith<engine::Image>(name, cell).SetColor(engine::Color{0.9f, 0.4f, 0.2f, 0.8f}); break;
      default: {
        auto& text = scene.AddWith<engine::Text>(name, cell);
        text.SetText("Item <b>" + std::to_string(i) + "</b>");
        text.SetFontSize(28);
        text.SetAlignment(engine::TextAnchor::MiddleCenter);
        break;
      }
    }
  }
}

void BM_RenderFrameOf500UiElements(benchmark::State& state) {
  engine::testing::UiTestScene scene(1080, 1920);
  const engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
  engine::ScreenRenderer renderer(resources, engine::FontFiles::Locate(), 1080, 1920);
  BuildScene(scene, static_cast<int>(state.range(0)));
  scene.Engine().Frame();
  renderer.Render(scene.Engine().GetWorld());  // sprites drawn and labels rendered once, as in a running game
  for (auto _ : state) {
    renderer.Render(scene.Engine().GetWorld());
    benchmark::DoNotOptimize(renderer.Frame().Data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RenderFrameOf500UiElements)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_ScreenshotPng(benchmark::State& state) {
  engine::testing::UiTestScene scene(1080, 1920);
  const engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
  engine::ScreenRenderer renderer(resources, engine::FontFiles::Locate(), 1080, 1920);
  BuildScene(scene, 500);
  scene.Engine().Frame();
  renderer.Render(scene.Engine().GetWorld());
  for (auto _ : state) benchmark::DoNotOptimize(engine::ImageCodec::EncodePng(renderer.Frame()));
}
BENCHMARK(BM_ScreenshotPng)->Unit(benchmark::kMillisecond);

}  // namespace
