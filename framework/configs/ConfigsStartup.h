#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "framework/configs/CacheSaver.h"
#include "framework/configs/ConfigCache.h"
#include "framework/configs/ConfigTypeFiller.h"
#include "framework/configs/ConfigurableProvider.h"
#include "framework/configs/IConfigFetcher.h"
#include "framework/configs/ParsedAheadConfigs.h"

namespace Corvath::Configs {

// The configuration's two steps of the start-up sequence, as the commands that run them call them.
// Main thread.
class ConfigsStartup {
 public:
  static constexpr double RemoteWaitSeconds = 5.0;

  struct Parts {
    std::shared_ptr<IConfigFetcher> localFetcher;
    std::shared_ptr<IConfigFetcher> remoteFetcher;
    std::shared_ptr<ICacheSaver> cacheSaver;
    std::shared_ptr<IConfigCache> configCache;
    std::shared_ptr<ConfigTypeFiller> configTypeFiller;
    std::shared_ptr<IConfigurableProvider> configurableProvider;
    // None: every text is parsed while filling.
    std::shared_ptr<ParsedAheadConfigs> parsedAhead{};
  };

  explicit ConfigsStartup(Parts parts, double remoteWaitSeconds = RemoteWaitSeconds)
      : parts_(std::move(parts)), remoteWaitSeconds_(remoteWaitSeconds) {}

  // Loads the cache, reads the default texts, hands them to the remote fetcher and starts the remote fetch,
  // which runs on, as does the parsing ahead of the big default texts. Fails when a step fails.
  engine::Task<void> InitConfigsFetching();

  // Waits for the remote fetch at most the wait (counted from this call, on real time) and for the parsing
  // ahead, fills every configuration object in order and starts the cache refresh, which runs on detached.
  // An object whose filling fails is logged and skipped; nothing fails the task.
  engine::Task<void> ApplyFetchedConfigs();

  // Whether the cache refresh that ApplyFetchedConfigs started is over (for tests and quitting).
  bool IsCacheRefreshDone() const { return cacheRefresh_.IsValid() && cacheRefresh_.IsDone(); }

 private:
  static engine::Task<void> RefreshCache(Parts parts, bool areConfigsLoaded);
  void FillAll();

  Parts parts_;
  double remoteWaitSeconds_;
  engine::Task<void> parsingAhead_;
  engine::Task<void> cacheRefresh_;
};

// A task that finishes on a pool thread after `seconds` of real time.
engine::Task<void> PoolDelay(double seconds);

}  // namespace Corvath::Configs
