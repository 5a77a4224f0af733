// Cost of the two hottest paths of the framework's wiring: firing a signal and resolving a shared service,
// plus making a fresh injected object (what every step of a signal-bound command sequence does).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

namespace {

// Counts heap allocations, to show that a fire with unchanged subscribers allocates nothing.
std::atomic<long> allocations{0};

}  // namespace

// GCC pairs the inlined replacement new with std::free and warns although both sides are replaced together.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

struct ScoreUpdated {
  int score = 0;
};

void AllocationsPerIteration(benchmark::State& state, long before) {
  state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(allocations.load() - before),
                                                     benchmark::Counter::kAvgIterations);
}

void BM_FireToTenSubscribers(benchmark::State& state) {
  engine::SignalBus bus;
  bus.DeclareSignal<ScoreUpdated>();
  long total = 0;
  std::vector<engine::Subscription> subscriptions;
  for (int i = 0; i < 10; ++i) {
    subscriptions.push_back(
        bus.Subscribe<ScoreUpdated>([&total](const ScoreUpdated& s) { total += s.score; }));
  }
  ScoreUpdated signal{1};
  const long before = allocations.load();
  for (auto _ : state) {
    bus.Fire(signal);
    benchmark::DoNotOptimize(total);
  }
  AllocationsPerIteration(state, before);
}
BENCHMARK(BM_FireToTenSubscribers);

struct IService {
  virtual ~IService() = default;
  virtual int Value() const = 0;
};
struct Service : IService {
  int Value() const override { return 1; }
};

void BM_ResolveSharedBinding(benchmark::State& state) {
  engine::DiContainer container;
  container.Bind<IService>().To<Service>().AsSingle();
  for (int i = 0; i < 100; ++i) container.Bind<ScoreUpdated>().FromInstance(std::make_shared<ScoreUpdated>());
  container.Resolve<IService>();
  const long before = allocations.load();
  for (auto _ : state) {
    std::shared_ptr<IService> service = container.Resolve<IService>();
    benchmark::DoNotOptimize(service);
  }
  AllocationsPerIteration(state, before);
}
BENCHMARK(BM_ResolveSharedBinding);

struct Command {
  using Inject = engine::Constructor<const ScoreUpdated&, std::shared_ptr<IService>>;
  Command(const ScoreUpdated& signal, std::shared_ptr<IService> service)
      : score(signal.score), service(std::move(service)) {}
  int score;
  std::shared_ptr<IService> service;
};

void BM_InstantiateCommandWithSignal(benchmark::State& state) {
  engine::DiContainer container;
  container.Bind<IService>().To<Service>().AsSingle();
  ScoreUpdated signal{1};
  for (auto _ : state) {
    std::shared_ptr<Command> command = container.Instantiate<Command>(signal);
    benchmark::DoNotOptimize(command);
  }
}
BENCHMARK(BM_InstantiateCommandWithSignal);

}  // namespace
