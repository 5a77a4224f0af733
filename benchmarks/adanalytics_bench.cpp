// Cost of the analytics that runs on every frame and on every paid ad: one frame of the frame-time sampler,
// the pass that ends each sample of 1200 frames.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "game/Analytics/FrameTimeSample.h"

namespace {

using Game::FrameTimeSample;

// A frame between two reports: one store.
void BM_FrameTimeSampleOneFrame(benchmark::State& state) {
  FrameTimeSample sample;
  for (auto _ : state) {
    if (sample.RecordedFrames() == FrameTimeSample::framesCount - 1) {
      state.PauseTiming();
      sample = FrameTimeSample();
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(sample.Record(0.016f));
  }
}
BENCHMARK(BM_FrameTimeSampleOneFrame);

// A whole sample of uneven frame times and the frame that sorts it and yields its statistics.
void BM_FrameTimeSampleWholePass(benchmark::State& state) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> frameSeconds(0.008f, 0.050f);
  std::vector<float> frames(FrameTimeSample::framesCount + 1);
  for (float& frame : frames) frame = frameSeconds(random);
  FrameTimeSample sample;
  for (auto _ : state) {
    for (float frame : frames) benchmark::DoNotOptimize(sample.Record(frame));
    state.PauseTiming();
    sample = FrameTimeSample();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(frames.size()));
}
BENCHMARK(BM_FrameTimeSampleWholePass);

}  // namespace
