#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "framework/configs/IConfigFetcher.h"
#include "framework/configs/IConfigProvider.h"

namespace Corvath::Configs {

// Reads one configuration service into a table of lower-cased key -> JSON text, optionally over defaults.
//
// The fetch's completion and a declared time-out are handled on pool threads; the outcome is decided once,
// under the lock: either the completion is accepted (no time-out was declared before it) and the table is
// filled completely before the fetcher counts as loaded, or a time-out is declared and a late completion
// leaves the table as it was. Reads are refused until the fetcher is loaded or has timed out. A fetcher
// with defaults counts as loaded once its fetch is over, even when the fetch failed.
//
// Make it with std::make_shared: the fetch's handlers keep it alive.
class ConfigFetcher final : public IConfigFetcher,
                            public IConfigProvider,
                            public std::enable_shared_from_this<ConfigFetcher> {
 public:
  explicit ConfigFetcher(std::shared_ptr<IConfigServiceWrapper> serviceWrapper)
      : serviceWrapper_(std::move(serviceWrapper)) {}

  bool IsLoaded() const override;
  std::shared_ptr<IConfigServiceWrapper> ServiceWrapper() const override;
  void SetServiceWrapper(std::shared_ptr<IConfigServiceWrapper> wrapper) override;
  void StartFetching() override;
  void SetDefault(const std::vector<ConfigPair>& pairs) override;
  engine::Task<void> WaitFor(engine::Task<void> delayTask) override;
  void Wait() override;
  engine::Task<void> WaitFetching() override;
  std::vector<ConfigPair> GetAllConfigPairs() const override;

  std::string GetConfigOf(std::string_view key) override;
  // The arrays of every key with the prefix, in table order, as one array. A value that is not a JSON
  // array is logged and left out; empty values and empty arrays add nothing.
  std::string GetMultiConfigOf(std::string_view prefix) override;
  // The same array without the log of the values left out (for reading ahead of the filling, which logs
  // them when it reads the key).
  std::string JoinArraysOf(std::string_view prefix) const;

 private:
  std::string JoinArrays(std::string_view lowerPrefix, std::vector<std::string>& notArrays) const;
  static engine::Task<void> HandleCompletion(std::shared_ptr<ConfigFetcher> self, engine::Task<void> fetch);
  static engine::Task<void> WaitForEither(std::shared_ptr<ConfigFetcher> self, engine::Task<void> delayTask);
  static engine::Task<void> WatchDelay(std::weak_ptr<ConfigFetcher> self, engine::Task<void> delayTask,
                                       engine::TaskCompletionSource<void> race);
  static engine::Task<void> WatchFetch(engine::Task<void> fetching, engine::TaskCompletionSource<void> race);

  void OnFetchOver(engine::Task<void>& fetch);
  void StoreFetchedValues();
  bool DeclareTimeout();
  void FinishFetching();
  void ThrowIfNotStarted() const;
  void ThrowIfCannotAnswer() const;

  mutable std::mutex mutex_;
  std::condition_variable fetchOver_;
  std::shared_ptr<IConfigServiceWrapper> serviceWrapper_;
  ConfigTable configs_;
  bool isLoaded_ = false;
  bool wasStarted_ = false;
  bool wasFetchingTimedOut_ = false;
  bool completionAccepted_ = false;
  bool wasProvidedWithDefaultValues_ = false;
  bool fetchingDone_ = false;
  std::vector<engine::TaskCompletionSource<void>> fetchingWaiters_;
};

}  // namespace Corvath::Configs
