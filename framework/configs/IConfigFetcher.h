#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/configs/ConfigTable.h"
#include "framework/configs/IConfigServiceWrapper.h"

namespace Corvath::Configs {

class IConfigFetcher {
 public:
  virtual ~IConfigFetcher() = default;
  virtual bool IsLoaded() const = 0;
  virtual std::shared_ptr<IConfigServiceWrapper> ServiceWrapper() const = 0;
  virtual void SetServiceWrapper(std::shared_ptr<IConfigServiceWrapper> wrapper) = 0;
  virtual void StartFetching() = 0;
  virtual void SetDefault(const std::vector<ConfigPair>& pairs) = 0;
  // Finishes when the fetch is over or when `delayTask` has finished and declared a time-out.
  virtual engine::Task<void> WaitFor(engine::Task<void> delayTask) = 0;
  // Blocks until the fetch and its completion handling are over; never on the main thread.
  virtual void Wait() = 0;
  // Finishes when the fetch and its completion handling are over.
  virtual engine::Task<void> WaitFetching() = 0;
  virtual std::vector<ConfigPair> GetAllConfigPairs() const = 0;
};

}  // namespace Corvath::Configs
