// The jigsaw gallery: cutting a 2048 x 2048 picture into 6 x 6 tiles, building a gallery of eight pictures from
// its configuration and save, one frame of a gallery whose current picture has 36 tiles, and the ray cast of
// one tap against those tiles.

#include <benchmark/benchmark.h>

#include "engine/objects/World.h"
#include "game/JigsawPuzzle/testing/JigsawRig.h"

namespace {

using namespace Game;

void BM_CutPictureIntoSixBySix(benchmark::State& state) {
  const engine::FrameBuffer image = testing::CoordinatePicture(2048, 2048);
  for (auto _ : state) {
    ChipTextures tiles = ChipTextureProvider::Cut(image, 6, 6);
    benchmark::DoNotOptimize(tiles);
  }
}
BENCHMARK(BM_CutPictureIntoSixBySix)->Unit(benchmark::kMillisecond);

// Eight pictures of 3 x 3 to 5 x 5 and the placeholder, the first one current.
struct GalleryBench {
  explicit GalleryBench(std::vector<int> sides) { rig.Configure(sides); }

  JigsawGalleryParent& NewPage() {
    engine::GameObject& page = engine::GameObject::Create("JigsawGalleryParent");
    JigsawGalleryParent& parent = page.AddComponent<JigsawGalleryParent>();
    parent.Inject(rig.signals, rig.galleryParent, rig.scroller);
    return parent;
  }

  testing::JigsawRig rig;
};

void BM_BuildEightPictures(benchmark::State& state) {
  GalleryBench bench({3, 3, 4, 4, 5, 4, 5, 5, 3});
  for (auto _ : state) {
    JigsawGalleryParent& page = bench.NewPage();
    bench.rig.gallery->Build();
    state.PauseTiming();
    bench.rig.gallery->Close();
    engine::Destroy(page.GetGameObject());
    bench.rig.engine.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildEightPictures)->Unit(benchmark::kMillisecond);

void BM_GalleryFrameWithThirtySixTiles(benchmark::State& state) {
  GalleryBench bench({6, 3});
  bench.rig.wallet->AddChips(3);
  bench.rig.OpenPage();
  bench.rig.signals->Fire<SwitchedToJigsawGallery>();
  for (auto _ : state) bench.rig.engine.Frame();
}
BENCHMARK(BM_GalleryFrameWithThirtySixTiles)->Unit(benchmark::kMicrosecond);

void BM_TapRayCastOverThirtySixTiles(benchmark::State& state) {
  GalleryBench bench({6, 3});
  bench.rig.OpenPage();
  std::vector<Chip*> chips = bench.rig.Picture(0).Chips();
  for (Chip* chip : chips) chip->SetInteractive();
  const engine::Vector3 at = chips.back()->GetTransform().Position();
  const engine::Ray ray(at + engine::Vector3(0, 10, 0), engine::Vector3(0, -1, 0));
  for (auto _ : state) benchmark::DoNotOptimize(bench.rig.selection->HitChip(ray));
}
BENCHMARK(BM_TapRayCastOverThirtySixTiles)->Unit(benchmark::kMicrosecond);

}  // namespace
