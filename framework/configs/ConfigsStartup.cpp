#include "framework/configs/ConfigsStartup.h"

#include <exception>

#include "engine/async/AsyncRuntime.h"
#include "engine/async/Awaiters.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"
#include "framework/configs/ConfigErrors.h"

namespace Corvath::Configs {

engine::Task<void> PoolDelay(double seconds) {
  engine::TaskCompletionSource<void> elapsed;
  engine::ContinueAfter(engine::AsyncRuntime::RequireCurrent(), seconds, nullptr, [elapsed]() mutable {
    elapsed.TrySetResult();
  });
  return elapsed.Task();
}

// The default texts are read on the pool while the cache is: neither uses the other, and each round trip
// to the pool costs the start-up the rest of a frame.
engine::Task<void> ConfigsStartup::InitConfigsFetching() {
  engine::Task<void> cacheLoaded = parts_.cacheSaver->Load();
  parts_.localFetcher->StartFetching();
  co_await std::move(cacheLoaded);
  // Awaited rather than Wait(): the texts are read on the pool, so the main thread does not block on disk.
  co_await parts_.localFetcher->WaitFetching();
  co_await engine::ToMainThread();
  parts_.remoteFetcher->SetDefault(parts_.localFetcher->GetAllConfigPairs());
  parts_.remoteFetcher->StartFetching();
  if (parts_.parsedAhead) parsingAhead_ = parts_.parsedAhead->Parse(parts_.configurableProvider->Configurables());
}

engine::Task<void> ConfigsStartup::ApplyFetchedConfigs() {
  bool areConfigsLoaded = false;
  try {
    co_await parts_.remoteFetcher->WaitFor(PoolDelay(remoteWaitSeconds_));
    areConfigsLoaded = parts_.remoteFetcher->IsLoaded();
    if (parsingAhead_.IsValid()) {
      co_await parsingAhead_.Completion();
      co_await engine::ToMainThread();
    }
    FillAll();
  } catch (...) {
    LogFailure(std::current_exception());
  }
  cacheRefresh_ = RefreshCache(parts_, areConfigsLoaded);
}

void ConfigsStartup::FillAll() {
  for (const ConfigObject& object : parts_.configurableProvider->Configurables()) {
    try {
      parts_.configTypeFiller->Fill(object);
    } catch (...) {
      engine::Log::Error("Failed to configure " + object.Description().name + "; it keeps what it was given so far:");
      LogFailure(std::current_exception());
    }
  }
}

// After a late or failed fetch, the keys the service lists pass through the cache before it is written.
engine::Task<void> ConfigsStartup::RefreshCache(Parts parts, bool areConfigsLoaded) {
  try {
    if (!areConfigsLoaded) {
      co_await parts.remoteFetcher->WaitFetching();
      co_await engine::ToMainThread();
      for (const std::string& key : parts.remoteFetcher->ServiceWrapper()->GetKeys("")) {
        try {
          parts.configCache->GetOrUpdateConfig(key, false);
        } catch (...) {
          // A key neither the cache nor the fetcher can give is simply not cached.
        }
      }
    }
    co_await parts.cacheSaver->Save();
  } catch (...) {
    LogFailure(std::current_exception());
  }
}

}  // namespace Corvath::Configs
