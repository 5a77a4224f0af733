// Cost of creating and awaiting a chain of ten tasks, each awaiting the next.
#include <benchmark/benchmark.h>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

namespace {

constexpr int kChainLength = 10;

engine::Task<int> Innermost() { co_return 1; }

// Each level adds 1 to what the level below returns. Depth 9 makes ten Chain tasks, for depths 9
// down to 0, and ends with 1 + 9 = 10.
engine::Task<int> Chain(int depth) {
  if (depth == 0) co_return co_await Innermost();
  co_return co_await Chain(depth - 1) + 1;
}

// The source is taken by reference and awaited at the bottom, so the caller must keep it alive
// until the chain has finished.
engine::Task<int> ChainOn(engine::Task<int>& source, int depth) {
  if (depth == 0) co_return co_await source;
  co_return co_await ChainOn(source, depth - 1) + 1;
}

void BM_ChainCompletingSynchronously(benchmark::State& state) {
  for (auto _ : state) {
    engine::Task<int> task = Chain(kChainLength - 1);
    benchmark::DoNotOptimize(task.Result());
  }
  state.SetItemsProcessed(state.iterations() * kChainLength);
}
BENCHMARK(BM_ChainCompletingSynchronously);

void BM_ChainResumedByCompletionSource(benchmark::State& state) {
  for (auto _ : state) {
    engine::TaskCompletionSource<int> source;
    engine::Task<int> inner = source.Task();
    engine::Task<int> task = ChainOn(inner, kChainLength - 1);
    // Set only after the chain is built, so that the awaited task has no result until this call.
    source.SetResult(1);
    benchmark::DoNotOptimize(task.Result());
  }
  state.SetItemsProcessed(state.iterations() * kChainLength);
}
BENCHMARK(BM_ChainResumedByCompletionSource);

}  // namespace
