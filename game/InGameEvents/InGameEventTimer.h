#pragma once

#include <cstdint>
#include <memory>

#include "engine/objects/Routine.h"
#include "framework/Scripts/Utils/IRoutineProvider.h"

namespace Game {

// The base of the live events' timers: counts real (unscaled) seconds down and calls
// CallTimerEndedCallback when they ran out. The time left is worked out on request; nothing runs per frame.
// Subclasses call the base operation first in each override.
class InGameEventTimer {
 public:
  explicit InGameEventTimer(std::shared_ptr<Corvath::Utils::IRoutineProvider> routines)
      : routines_(std::move(routines)) {}
  virtual ~InGameEventTimer() = default;
  InGameEventTimer(const InGameEventTimer&) = delete;
  InGameEventTimer& operator=(const InGameEventTimer&) = delete;

  void StartTimer(float seconds) { StartTimerInner(seconds); }
  void StopTimer() { StopTimerInner(); }
  // The duration less the real time since the start, toward zero; negative once over.
  std::int32_t SecondsLeft() const;
  bool IsRunning() const { return routine_.IsValid(); }

  static std::int32_t ConvertHoursToSeconds(float hours);

 protected:
  // A count already running is not stopped: it still ends (and calls back) later; only the newest
  // handle is kept.
  virtual void StartTimerInner(float seconds);
  // Stops the count without calling back.
  virtual void StopTimerInner();
  virtual void CallTimerEndedCallback() { routine_ = {}; }

 private:
  engine::Routine WaitForEnd(float seconds);

  std::shared_ptr<Corvath::Utils::IRoutineProvider> routines_;
  float duration_ = 0;
  double startTime_ = 0;
  engine::RoutineHandle routine_;
};

}  // namespace Game
