#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/objects/Routine.h"
#include "framework/Scripts/Utils/IRoutineProvider.h"

namespace Game::InAppPurchases {

class IapBundleProduct;

// The count-down of a timed bundle run, on the engine's unscaled real time.
class IapBundleTimer {
 public:
  using EndedHandler = std::function<void(IapBundleProduct&)>;
  static constexpr int MinutesMult = 60;
  static constexpr int SecondsMult = 60;
  static int ConvertHoursToSeconds(float hours) { return static_cast<int>(hours * MinutesMult * SecondsMult); }

  IapBundleTimer(std::shared_ptr<IapBundleProduct> product, std::shared_ptr<Corvath::Utils::IRoutineProvider> routines);
  ~IapBundleTimer();
  IapBundleTimer(const IapBundleTimer&) = delete;
  IapBundleTimer& operator=(const IapBundleTimer&) = delete;

  void StartTimer(float seconds);
  void StopTimer();
  // Drops the handler and stops the count-down.
  void Dispose();

  const std::string& TrackedId() const { return trackedId_; }
  // Negative once the time has passed (and for a timer never started).
  int SecondsLeft() const;
  float Duration() const { return duration_; }
  double StartMoment() const { return startMoment_; }
  bool IsRunning() const { return routine_.has_value(); }
  void SetEndedHandler(EndedHandler handler) { ended_ = std::move(handler); }

 private:
  engine::Routine CountDown(float seconds);

  std::shared_ptr<IapBundleProduct> product_;
  std::shared_ptr<Corvath::Utils::IRoutineProvider> routines_;
  std::string trackedId_;
  std::optional<engine::RoutineHandle> routine_;
  double startMoment_ = 0;
  float duration_ = 0;
  EndedHandler ended_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Game::InAppPurchases
