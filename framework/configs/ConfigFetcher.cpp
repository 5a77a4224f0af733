/*
 * Runs one fetch of a configuration service and serves the resulting table, with defaults beneath
 * it where they were given. StartFetching hands the service's task to a coroutine that moves to
 * the thread pool and calls OnFetchOver, which decides whether the fetched values are stored and
 * then releases the waiters. WaitFor races that end against the caller's delay, and a delay that
 * wins records a time-out that shuts out a later completion. The flags, the table and the waiter
 * list share one mutex. Defaults and a change of service must come before StartFetching, and
 * waiting after it.
 */
#include "framework/configs/ConfigFetcher.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/async/AsyncRuntime.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/configs/ConfigErrors.h"
#include "framework/configs/ConfigKeys.h"

namespace Corvath::Configs {
namespace {

constexpr const char* StartedTwice =
    "One instance of ConfigFetcher should only be started once! Beware that a lot of other parts of code could be "
    "already using the values provided by the first run. Hence getting other values will lead to inconsistencies in "
    "config values.";
constexpr const char* NotOver =
    "You should not call this method until the end of the fetching process. Use WaitFor to wait for it to "
    "finish.Providing you with default values here may lead to inconsistencies between default and server-config "
    "values!";

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

void LogLoaded(bool loaded) { engine::Log::Info(std::string("Setting Fetcher IsLoaded to ") + TrueFalse(loaded)); }

engine::Task<void> Completed() {
  engine::TaskCompletionSource<void> done;
  done.SetResult();
  return done.Task();
}

engine::Task<void> Failed(std::exception_ptr failure) {
  engine::TaskCompletionSource<void> failed;
  failed.SetException(std::move(failure));
  return failed.Task();
}

}  // namespace

bool ConfigFetcher::IsLoaded() const {
  std::lock_guard lock(mutex_);
  return isLoaded_;
}

std::shared_ptr<IConfigServiceWrapper> ConfigFetcher::ServiceWrapper() const {
  std::lock_guard lock(mutex_);
  return serviceWrapper_;
}

void ConfigFetcher::SetServiceWrapper(std::shared_ptr<IConfigServiceWrapper> wrapper) {
  std::lock_guard lock(mutex_);
  // StoreFetchedValues asks for the service again after the fetch, so a swap in between would read
  // values from a service that never fetched them.
  if (wasStarted_) throw std::logic_error("the service of a started fetcher cannot change");
  serviceWrapper_ = std::move(wrapper);
}

void ConfigFetcher::StartFetching() {
  std::shared_ptr<IConfigServiceWrapper> wrapper;
  {
    std::lock_guard lock(mutex_);
    if (wasStarted_) throw std::logic_error(StartedTwice);
    wasStarted_ = true;
    wrapper = serviceWrapper_;
  }
  engine::Task<void> fetch;
  try {
    fetch = wrapper->FetchAsync();
  } catch (...) {
    // A throw from FetchAsync itself takes the same path as a failed task. Without that,
    // wasStarted_ would stay set with nothing left to call FinishFetching, and Wait would block
    // forever.
    fetch = Failed(std::current_exception());
  }
  HandleCompletion(shared_from_this(), std::move(fetch));
}

engine::Task<void> ConfigFetcher::HandleCompletion(std::shared_ptr<ConfigFetcher> self, engine::Task<void> fetch) {
  // Waits for the end only; OnFetchOver then inspects the task, so a failure has to reach it
  // instead of leaving this coroutine as an exception.
  co_await fetch.Completion();
  co_await engine::ToThreadPool();
  self->OnFetchOver(fetch);
}

void ConfigFetcher::OnFetchOver(engine::Task<void>& fetch) {
  engine::Log::Info("Fetch over.");
  const bool canceled = fetch.IsCanceled();
  const bool faulted = fetch.IsFaulted() && !canceled;
  const std::exception_ptr failure = fetch.Exception();
  bool accepted = false;
  bool timedOut = false;
  {
    // DeclareTimeout takes the same lock, so one side wins. completionAccepted_ covers the gap
    // until isLoaded_ is set: a delay that runs out while the values are being stored finds it
    // true and declares nothing.
    std::lock_guard lock(mutex_);
    timedOut = wasFetchingTimedOut_;
    accepted = !canceled && !faulted && !timedOut;
    completionAccepted_ = accepted;
  }
  if (accepted) {
    StoreFetchedValues();
  } else {
    LogLoaded(false);
    engine::Log::Error(std::string("Remote config loading error: canceled = ") + TrueFalse(canceled) +
                       ", faulted = " + TrueFalse(faulted) + ", timedOut = " + TrueFalse(timedOut));
    if (failure) ServiceWrapper()->LogExceptionDetails(failure);
  }
  bool servesDefaults = false;
  {
    std::lock_guard lock(mutex_);
    servesDefaults = wasProvidedWithDefaultValues_;
    if (servesDefaults) isLoaded_ = true;
  }
  if (servesDefaults) LogLoaded(true);
  // Comes last, so that whoever wakes finds the table and isLoaded_ in their final state.
  FinishFetching();
}

// Reads outside the lock (nothing else reads the table until it counts as loaded), then stores at once.
void ConfigFetcher::StoreFetchedValues() {
  const std::shared_ptr<IConfigServiceWrapper> wrapper = ServiceWrapper();
  std::vector<ConfigPair> values;
  std::exception_ptr failure;
  try {
    wrapper->ApplyFetched();
    for (const std::string& key : wrapper->GetKeys("")) {
      values.emplace_back(ToLowerKey(key), wrapper->GetValue(key, "")->StringValue());
    }
  } catch (...) {
    failure = std::current_exception();
  }
  {
    std::lock_guard lock(mutex_);
    // Put replaces a known key in its place and appends a new one, so fetched values override
    // defaults. The puts and the flag share one lock because GetAllConfigPairs does not check the
    // flag and could otherwise see a half-merged table.
    for (auto& [key, value] : values) configs_.Put(std::move(key), std::move(value));
    if (!failure) isLoaded_ = true;
  }
  if (failure) {
    LogFailure(failure);
  } else {
    LogLoaded(true);
  }
}

bool ConfigFetcher::DeclareTimeout() {
  {
    std::lock_guard lock(mutex_);
    if (isLoaded_ || completionAccepted_ || wasFetchingTimedOut_) return false;
    wasFetchingTimedOut_ = true;
  }
  engine::Log::Warning("Configs fetching timeout reached.");
  return true;
}

void ConfigFetcher::FinishFetching() {
  std::vector<engine::TaskCompletionSource<void>> waiters;
  {
    std::lock_guard lock(mutex_);
    fetchingDone_ = true;
    // Swapped out so that the waiters complete outside the lock, where a continuation may call
    // back into the fetcher. WaitFetching checks fetchingDone_ under the same lock, so a waiter is
    // either in this list or gets a finished task.
    waiters.swap(fetchingWaiters_);
  }
  fetchOver_.notify_all();
  for (auto& waiter : waiters) waiter.TrySetResult();
}

void ConfigFetcher::SetDefault(const std::vector<ConfigPair>& pairs) {
  std::lock_guard lock(mutex_);
  if (wasStarted_) throw std::logic_error(StartedTwice);
  if (wasProvidedWithDefaultValues_) throw std::logic_error("a fetcher is given its defaults once");
  wasProvidedWithDefaultValues_ = true;
  for (const auto& [key, value] : pairs) configs_.Put(ToLowerKey(key), value);
}

void ConfigFetcher::ThrowIfNotStarted() const {
  std::lock_guard lock(mutex_);
  if (!wasStarted_) throw std::logic_error("You should call StartFetching first");
}

engine::Task<void> ConfigFetcher::WaitFor(engine::Task<void> delayTask) {
  ThrowIfNotStarted();
  if (IsLoaded()) {
    engine::Log::Info("Configs are already loaded, not waiting.");
    return Completed();
  }
  return WaitForEither(shared_from_this(), std::move(delayTask));
}

engine::Task<void> ConfigFetcher::WaitForEither(std::shared_ptr<ConfigFetcher> self, engine::Task<void> delayTask) {
  // Read before the first suspension: the race can end on a pool thread, and a caller that began
  // on the main thread must be taken back there.
  const bool startedOnMain = engine::AsyncRuntime::RequireCurrent().IsMainThread();
  // The watchers get copies that share one task, and TrySetResult lets the later of them finish
  // without an error.
  engine::TaskCompletionSource<void> race;
  WatchDelay(self, std::move(delayTask), race);
  WatchFetch(self->WaitFetching(), race);
  co_await race.Task();
  if (startedOnMain) co_await engine::ToMainThread();
}

// Only a declared time-out ends the wait early: an accepted completion is waited for until its table is in.
// The delay may outlive the fetcher's users; it does not keep the fetcher alive.
engine::Task<void> ConfigFetcher::WatchDelay(std::weak_ptr<ConfigFetcher> self, engine::Task<void> delayTask,
                                             engine::TaskCompletionSource<void> race) {
  // A delay that fails counts as one that has run out: its exception is fetched and dropped.
  co_await delayTask.Completion();
  delayTask.Exception();
  co_await engine::ToThreadPool();
  const std::shared_ptr<ConfigFetcher> fetcher = self.lock();
  if (fetcher && fetcher->DeclareTimeout()) race.TrySetResult();
}

engine::Task<void> ConfigFetcher::WatchFetch(engine::Task<void> fetching, engine::TaskCompletionSource<void> race) {
  co_await fetching;
  race.TrySetResult();
}

void ConfigFetcher::Wait() {
  ThrowIfNotStarted();
  std::unique_lock lock(mutex_);
  // The predicate covers a fetch that ended before this call as well as spurious wake-ups. A
  // declared time-out does not end this wait; only FinishFetching does.
  fetchOver_.wait(lock, [this] { return fetchingDone_; });
}

engine::Task<void> ConfigFetcher::WaitFetching() {
  ThrowIfNotStarted();
  std::lock_guard lock(mutex_);
  if (fetchingDone_) return Completed();
  fetchingWaiters_.emplace_back();
  return fetchingWaiters_.back().Task();
}

std::vector<ConfigPair> ConfigFetcher::GetAllConfigPairs() const {
  std::lock_guard lock(mutex_);
  return configs_.Pairs();
}

void ConfigFetcher::ThrowIfCannotAnswer() const {
  // Runs with mutex_ held by the caller; locking here would take a non-recursive mutex twice on
  // one thread.
  if (!isLoaded_ && !wasFetchingTimedOut_) throw std::logic_error(NotOver);
}

std::string ConfigFetcher::GetConfigOf(std::string_view key) {
  const std::string lower = ToLowerKey(key);
  std::lock_guard lock(mutex_);
  ThrowIfCannotAnswer();
  if (const std::string* value = configs_.Find(lower)) return *value;
  std::vector<std::string> keys;
  for (const auto& [known, value] : configs_.Pairs()) keys.push_back(known);
  std::sort(keys.begin(), keys.end());
  std::string available;
  for (const std::string& known : keys) available += (available.empty() ? "" : ", ") + known;
  throw MissingConfigKeyError("Config of " + lower + " wasn't found. Available configs are: " + available);
}

std::string ConfigFetcher::GetMultiConfigOf(std::string_view prefix) {
  const std::string lower = ToLowerKey(prefix);
  std::vector<std::string> notArrays;
  std::string merged = JoinArrays(lower, notArrays);
  for (const std::string& key : notArrays) {
    engine::Log::Error("Config of " + key + " is not a JSON array; it is left out of the configs of prefix " + lower);
  }
  return merged;
}

std::string ConfigFetcher::JoinArraysOf(std::string_view prefix) const {
  std::vector<std::string> notArrays;
  return JoinArrays(ToLowerKey(prefix), notArrays);
}

std::string ConfigFetcher::JoinArrays(std::string_view lowerPrefix, std::vector<std::string>& notArrays) const {
  std::string merged;
  std::lock_guard lock(mutex_);
  ThrowIfCannotAnswer();
  for (const auto& [key, value] : configs_.Pairs()) {
    if (!key.starts_with(lowerPrefix)) continue;
    const std::string_view trimmed = engine::Trim(value);
    if (trimmed.empty()) continue;
    // Checked without building the value: well-formed JSON that opens with a bracket is an array.
    if (trimmed.front() != '[' || !nlohmann::json::accept(trimmed)) {
      notArrays.push_back(key);
      continue;
    }
    // A valid array has both brackets, so the length is at least 2 and the subtraction cannot
    // wrap. With "[1, 2]" and "[3]" in the table, the elements "1, 2" and "3" are joined to "1,
    // 2,3", keeping the spacing inside each.
    const std::string_view elements = engine::Trim(trimmed.substr(1, trimmed.size() - 2));
    if (elements.empty()) continue;
    merged += (merged.empty() ? "" : ",") + std::string(elements);
  }
  return "[" + merged + "]";
}

}  // namespace Corvath::Configs
