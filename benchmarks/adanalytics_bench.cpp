// Cost of the analytics that runs on every frame and on every paid ad: one frame of the frame-time sampler,
// the pass that ends each sample of 1200 frames, and the main thread's share of one paid impression in the
// running game (its "ad_impression", its attribution event and its ad-revenue call, each recorded by the
// services' stand-ins, whose disk work runs on the worker pool).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "ads/Advertiser/AdSignals.h"
#include "benchmarks/HeadlessGame.h"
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

// A rewarded ad's paid impression at home, as the first mediation service reports it.
void BM_PaidImpression(benchmark::State& state) {
  static bench::HeadlessGame game;
  const Corvath::Ads::AdRevenueReceived impression{Corvath::Ads::AdType::Rewarded,
                                                   {.AdMediator = "AppLovinMax",
                                                    .AdUnitIdentifier = "rewarded-unit",
                                                    .AdFormat = Corvath::Ads::AdType::Rewarded,
                                                    .NetworkName = "SimulatedNetwork",
                                                    .NetworkPlacement = "rewarded-placement",
                                                    .Placement = "SortAddBottle",
                                                    .CreativeIdentifier = "creative-1",
                                                    .Revenue = 0.025,
                                                    .Currency = "USD",
                                                    .Country = "DE"}};
  int sinceFrame = 0;
  for (auto _ : state) {
    game.Signals().Fire(impression);
    // A frame now and then, as the game runs, so that the pool writes the recorded lines away.
    if (++sinceFrame == 64) {
      state.PauseTiming();
      game.Step();
      sinceFrame = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_PaidImpression)->Unit(benchmark::kMicrosecond);

}  // namespace
