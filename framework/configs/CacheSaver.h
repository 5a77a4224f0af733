#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "framework/configs/CacheIoWorker.h"
#include "framework/configs/ConfigCache.h"

namespace Corvath::Configs {

class ICacheSaver {
 public:
  virtual ~ICacheSaver() = default;
  // Writes the cache to its file; answers whether it did. A failure is logged, never thrown.
  virtual engine::Task<bool> Save() = 0;
  // Reads the file into the cache. A missing file gives an empty cache; an unusable one is kept aside,
  // logged and treated as empty.
  virtual engine::Task<void> Load() = 0;
};

// Moves the cache between memory and "cache.dat". The file work runs on the worker pool; the cache is read
// and replaced on the calling thread (the main thread), where the task resumes.
class CacheSaver final : public ICacheSaver {
 public:
  CacheSaver(std::shared_ptr<IConfigCache> configCache, std::shared_ptr<CacheIoWorker> worker)
      : configCache_(std::move(configCache)), worker_(std::move(worker)) {}

  engine::Task<bool> Save() override;
  engine::Task<void> Load() override;

 private:
  static engine::Task<bool> Write(std::shared_ptr<CacheIoWorker> worker, CacheSave save);
  static engine::Task<void> Read(std::shared_ptr<CacheIoWorker> worker, std::shared_ptr<IConfigCache> cache);

  std::shared_ptr<IConfigCache> configCache_;
  std::shared_ptr<CacheIoWorker> worker_;
};

}  // namespace Corvath::Configs
