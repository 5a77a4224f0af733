#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "framework/analytics/ParameterValue.h"
#include "game/Analytics/GameAnalyticsContext.h"

namespace Game {

// One family of the main router's events: it attaches its handlers to the signals it follows and turns each
// signal into events. The router subscribes every family it is given, then forwards the application's quit
// and pause events to all of them, in the order the installer bound them.
//
// A family is a class of Families/ that takes the shared context first in its constructor (and the services
// only it reads after it), and one BindFamily line in GameAnalyticsInstaller::BindFamilies.
class GameAnalyticsFamily {
 public:
  virtual ~GameAnalyticsFamily() = default;
  GameAnalyticsFamily(const GameAnalyticsFamily&) = delete;
  GameAnalyticsFamily& operator=(const GameAnalyticsFamily&) = delete;

  // Attaches one handler to each signal of the family.
  virtual void Subscribe() = 0;
  void Unsubscribe() { subscriptions_.clear(); }

  virtual void OnApplicationQuitting() {}
  // True when the application goes into the background, false when it comes back.
  virtual void OnApplicationPause(bool paused) { static_cast<void>(paused); }

 protected:
  explicit GameAnalyticsFamily(std::shared_ptr<GameAnalyticsContext> context) : context_(std::move(context)) {}

  GameAnalyticsContext& Context() const { return *context_; }

  // handler(const TSignal&) or handler(), kept until Unsubscribe.
  template <class TSignal, class Handler>
  void On(Handler&& handler) {
    subscriptions_.push_back(context_->Signals().Subscribe<TSignal>(std::forward<Handler>(handler)));
  }

  // To the analytics service ("firebase").
  void TrackService(std::string_view eventName) const;
  void TrackService(std::string_view eventName, const Corvath::Analytics::ParameterMap& parameters) const;
  // To the attribution service ("appsflyer").
  void TrackAttribution(std::string_view eventName) const;
  void TrackAttribution(std::string_view eventName, const Corvath::Analytics::ParameterMap& parameters) const;

 private:
  std::shared_ptr<GameAnalyticsContext> context_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
