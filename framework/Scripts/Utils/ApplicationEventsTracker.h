#pragma once

#include "engine/objects/Component.h"
#include "framework/Scripts/Utils/IApplicationEventsTracker.h"
#include "framework/Scripts/Utils/SubscriberList.h"

namespace Corvath::Utils {

// A scene component that turns the engine's pause, focus and quit notifications into events. It hears
// only what the engine reports after it exists.
class ApplicationEventsTracker final : public engine::Component, public IApplicationEventsTracker {
 public:
  SubscriptionId SubscribeApplicationPause(BoolCallback callback) override { return pause_.Add(std::move(callback)); }
  void UnsubscribeApplicationPause(SubscriptionId id) override { pause_.Remove(id); }
  SubscriptionId SubscribeApplicationQuitting(Callback callback) override { return quitting_.Add(std::move(callback)); }
  void UnsubscribeApplicationQuitting(SubscriptionId id) override { quitting_.Remove(id); }
  SubscriptionId SubscribeApplicationFocus(BoolCallback callback) override { return focus_.Add(std::move(callback)); }
  void UnsubscribeApplicationFocus(SubscriptionId id) override { focus_.Remove(id); }

  void OnApplicationPause(bool paused);
  void OnApplicationFocus(bool focused);
  void OnApplicationQuit();

 protected:
  void Awake() override;

 private:
  SubscriberList<BoolCallback> pause_;
  SubscriberList<Callback> quitting_;
  SubscriberList<BoolCallback> focus_;
};

}  // namespace Corvath::Utils
