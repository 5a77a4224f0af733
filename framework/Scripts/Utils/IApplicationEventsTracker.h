#pragma once

#include <cstdint>
#include <functional>

namespace Corvath::Utils {

// The application's pause, focus and quit notifications as events any service can subscribe to.
class IApplicationEventsTracker {
 public:
  using SubscriptionId = std::uint64_t;
  using BoolCallback = std::function<void(bool)>;
  using Callback = std::function<void()>;

  virtual ~IApplicationEventsTracker() = default;

  // True when the application goes into the background, false when it comes back.
  virtual SubscriptionId SubscribeApplicationPause(BoolCallback callback) = 0;
  virtual void UnsubscribeApplicationPause(SubscriptionId id) = 0;
  virtual SubscriptionId SubscribeApplicationQuitting(Callback callback) = 0;
  virtual void UnsubscribeApplicationQuitting(SubscriptionId id) = 0;
  // True when the application gains focus, false when it loses it.
  virtual SubscriptionId SubscribeApplicationFocus(BoolCallback callback) = 0;
  virtual void UnsubscribeApplicationFocus(SubscriptionId id) = 0;
};

}  // namespace Corvath::Utils
