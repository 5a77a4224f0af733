/*
 * Saving copies the cached map on the calling thread and hands the copy to a coroutine that writes
 * it on a pool thread. Loading reads the file on a pool thread, then puts the result into the
 * cache after the optional hop back to the main thread.
 */
#include "framework/configs/CacheSaver.h"

#include <exception>
#include <optional>

#include "engine/async/AsyncRuntime.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "framework/configs/ConfigErrors.h"

namespace Corvath::Configs {

engine::Task<bool> CacheSaver::Save() { return Write(worker_, configCache_->Deserialize()); }

engine::Task<void> CacheSaver::Load() { return Read(worker_, configCache_); }

// Static with by-value parameters, so the coroutine frame owns all it uses and needs no living
// CacheSaver.
engine::Task<bool> CacheSaver::Write(std::shared_ptr<CacheIoWorker> worker, CacheSave save) {
  const bool startedOnMain = engine::AsyncRuntime::RequireCurrent().IsMainThread();
  co_await engine::ToThreadPool();
  bool written = false;
  try {
    worker->Write(save);
    written = true;
  } catch (...) {
    engine::Log::Error("Failed to write the configuration cache " + worker->Filename().string() + ": " +
                       DescribeFailure(std::current_exception()));
  }
  if (startedOnMain) co_await engine::ToMainThread();
  co_return written;
}

engine::Task<void> CacheSaver::Read(std::shared_ptr<CacheIoWorker> worker, std::shared_ptr<IConfigCache> cache) {
  const bool startedOnMain = engine::AsyncRuntime::RequireCurrent().IsMainThread();
  co_await engine::ToThreadPool();
  std::optional<CacheSave> save;
  try {
    save = worker->Read();
  } catch (...) {
    // Described before KeepAside runs, so a second failure there cannot hide the first.
    const std::string reason = DescribeFailure(std::current_exception());
    std::string keptAs;
    try {
      keptAs = worker->KeepAside().string();
    } catch (...) {
      keptAs = "nowhere (" + DescribeFailure(std::current_exception()) + ")";
    }
    engine::Log::Error("The configuration cache " + worker->Filename().string() + " is unusable and was kept aside as " +
                       keptAs + "; starting with an empty cache: " + reason);
  }
  if (startedOnMain) co_await engine::ToMainThread();
  // After a failed read save is still empty, so an empty map replaces whatever the cache held.
  cache->Serialize(save.value_or(CacheSave{}));
}

}  // namespace Corvath::Configs
