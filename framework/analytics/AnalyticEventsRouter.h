#pragma once

#include <memory>
#include <utility>

#include "engine/di/IInitializable.h"
#include "framework/analytics/IAnalytics.h"

namespace Corvath::Analytics {

// Base of every router that turns signals into events. The container initialises it once, which subscribes
// it; nothing disposes it, so a router stays subscribed for the life of the process.
class AnalyticEventsRouter : public engine::IInitializable {
 public:
  explicit AnalyticEventsRouter(std::shared_ptr<IAnalytics> analytics) : analytics_(std::move(analytics)) {}

  void Initialize() final { Subscribe(); }
  void Dispose() { Unsubscribe(); }

 protected:
  virtual void Subscribe() = 0;
  virtual void Unsubscribe() = 0;
  IAnalytics& Analytics() const { return *analytics_; }

 private:
  std::shared_ptr<IAnalytics> analytics_;
};

}  // namespace Corvath::Analytics
