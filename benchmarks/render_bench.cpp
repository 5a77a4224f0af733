// Frames of a full-screen canvas with 500 elements (images and labels), with 200 world sprites under it for
// the draw list: building the list (and one of 2,000 elements, to show it grows in proportion), executing it
// on SDL's software renderer and in the software rasteriser, a window frame without a GPU in which one
// sprite moved against the same frame drawn whole, and an idle frame.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/render/ImageCodec.h"
#include "engine/render/ScreenRenderer.h"
#include "engine/render/SdlRenderExecutor.h"
#include "engine/render/SdlStreamingExecutor.h"
#include "engine/render/SoftwareRasteriser.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/render/testing/OffscreenRenderer.h"
#include "engine/ui/testing/UiTestScene.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace {

// Counts the heap allocations of this program, to show how many a built frame costs.
std::atomic<long long> allocations{0};

}  // namespace

// The counting operators new hand out malloc's memory, so every delete gives it back with free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {

void* Allocate(std::size_t size) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
  if (void* memory = Allocate(size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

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

// A camera and `count` sprites on a grid in front of it.
void BuildWorld(int count) {
  engine::GameObject& eye = engine::GameObject::Create("Camera");
  eye.GetTransform().SetPosition({0, 0, -10});
  eye.AddComponent<engine::Camera>().SetBackgroundColor(engine::Color{0.1f, 0.1f, 0.2f, 1});
  for (int i = 0; i < count; ++i) {
    engine::GameObject& object = engine::GameObject::Create("Sprite" + std::to_string(i));
    object.GetTransform().SetPosition({static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) * 0.45f - 4.5f, 0});
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(i % 2 == 0 ? "circle" : "rounded");
    sprite.SetSize({0.8f, 0.4f});
  }
}

// The benchmark screen, built and drawn once so that sprites are made and labels laid out, as in a running
// game.
struct Screen {
  explicit Screen(int elements, int worldObjects = 0)
      : resources(engine::ResourceStore::PackagedRoot()), renderer(resources, engine::FontFiles::Locate(), 1080, 1920) {
    BuildWorld(worldObjects);
    BuildScene(scene, elements);
    scene.Engine().Frame();
    renderer.Render(scene.Engine().GetWorld());
  }
  engine::World& World() { return scene.Engine().GetWorld(); }

  engine::testing::UiTestScene scene{1080, 1920};
  engine::ResourceStore resources;
  engine::ScreenRenderer renderer;
};

void BM_BuildDrawList(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  long long allocated = 0;
  for (auto _ : state) {
    const long long before = allocations.load();
    benchmark::DoNotOptimize(screen.renderer.Build(screen.World()).Commands().data());
    allocated += allocations.load() - before;
  }
  state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
  state.counters["commands"] = static_cast<double>(screen.renderer.Build(screen.World()).Commands().size());
}
BENCHMARK(BM_BuildDrawList)
    ->ArgNames({"ui", "world"})
    ->Args({500, 200})
    ->Args({1430, 570})
    ->Unit(benchmark::kMillisecond);

void BM_WindowExecutorFrameOnSoftwareSdlRenderer(benchmark::State& state) {
  Screen screen(500, 200);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    engine::SdlRenderExecutor executor(sdl);
    const engine::DrawList& list = screen.renderer.Build(screen.World());
    executor.Execute(list);  // textures uploaded once
    for (auto _ : state) {
      executor.Execute(list);
      SDL_RenderFlush(sdl);
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_WindowExecutorFrameOnSoftwareSdlRenderer)->Unit(benchmark::kMillisecond);

// A window frame without a GPU, at the screen's size or scaled to a window `range(0)` pixels high: the
// screen of 500 elements with a 120 x 120 sprite that moves 40 pixels each frame, drawn where it changed or,
// with `whole`, drawn whole.
void WindowFrameWithAMovingSprite(benchmark::State& state, bool whole) {
  Screen screen(500, 200);
  auto& sprite = screen.scene.AddWith<engine::Image>("Mover", {300, 900, 120, 120});
  sprite.SetSprite("circle");
  engine::DrawList lists[2];
  for (engine::DrawList& list : lists) {
    sprite.GetRectTransform().SetAnchoredPosition(sprite.GetRectTransform().AnchoredPosition() + engine::Vector2{40, 30});
    screen.scene.Engine().Frame();
    list = screen.renderer.Build(screen.World());
  }
  const int height = static_cast<int>(state.range(0));
  engine::testing::OffscreenRenderer window(height * 1080 / 1920, height, 1080, 1920);
  long long copied = 0;
  {
    engine::SdlStreamingExecutor executor(window.Renderer());
    executor.Execute(lists[1]);
    std::size_t frame = 0;
    for (auto _ : state) {
      if (whole) executor.RedrawWhole();
      executor.Execute(lists[frame++ % 2]);
      SDL_RenderFlush(window.Renderer());
      for (const SDL_Rect& area : executor.CopiedAreas()) copied += static_cast<long long>(area.w) * area.h;
    }
  }
  state.counters["copied_share"] = benchmark::Counter(
      static_cast<double>(copied) / (static_cast<double>(height) * (height * 1080 / 1920)), benchmark::Counter::kAvgIterations);
}

void BM_SoftwareWindowFrameWithAMovingSprite_ChangedAreas(benchmark::State& state) {
  WindowFrameWithAMovingSprite(state, false);
}
BENCHMARK(BM_SoftwareWindowFrameWithAMovingSprite_ChangedAreas)->ArgName("window_height")->Arg(1920)->Arg(1080)->Unit(benchmark::kMillisecond);

void BM_SoftwareWindowFrameWithAMovingSprite_Whole(benchmark::State& state) { WindowFrameWithAMovingSprite(state, true); }
BENCHMARK(BM_SoftwareWindowFrameWithAMovingSprite_Whole)->ArgName("window_height")->Arg(1920)->Arg(1080)->Unit(benchmark::kMillisecond);

// The screen's list rasterised in software, once an iteration.
void Rasterise(benchmark::State& state, Screen& screen) {
  const engine::DrawList& list = screen.renderer.Build(screen.World());
  engine::FrameBuffer frame;
  for (auto _ : state) {
    engine::SoftwareRasteriser::Execute(list, frame);
    benchmark::DoNotOptimize(frame.Data());
  }
}

void BM_SoftwareRasteriserFrame(benchmark::State& state) {
  Screen screen(500, 200);
  Rasterise(state, screen);
}
BENCHMARK(BM_SoftwareRasteriserFrame)->Unit(benchmark::kMillisecond);

// A frame in which nothing changed: the engine's step, the list built and found equal to the last one.
void BM_IdleFrame(benchmark::State& state) {
  Screen screen(500, 200);
  screen.renderer.ChangedFrame(screen.World());
  for (auto _ : state) {
    screen.scene.Engine().Frame();
    benchmark::DoNotOptimize(screen.renderer.ChangedFrame(screen.World()));
  }
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMillisecond);

// One magnified image over the whole screen: every pixel a bilinear sample.
void BM_SoftwareRasteriserFullScreenImage(benchmark::State& state) {
  Screen screen(0);
  auto& image = screen.scene.AddWith<engine::Image>("Backdrop", {0, 0, 1080, 1920});
  image.SetSprite("rounded");
  screen.scene.Engine().Frame();
  Rasterise(state, screen);
}
BENCHMARK(BM_SoftwareRasteriserFullScreenImage)->Unit(benchmark::kMillisecond);

void BM_RenderFrameOf500UiElements(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    screen.renderer.Render(screen.World());
    benchmark::DoNotOptimize(screen.renderer.Frame().Data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RenderFrameOf500UiElements)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_ScreenshotPng(benchmark::State& state) {
  Screen screen(500);
  for (auto _ : state) benchmark::DoNotOptimize(engine::ImageCodec::EncodePng(screen.renderer.Frame()));
}
BENCHMARK(BM_ScreenshotPng)->Unit(benchmark::kMillisecond);

}  // namespace
