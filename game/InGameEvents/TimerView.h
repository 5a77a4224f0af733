#pragma once

#include <cstdint>
#include <optional>

#include "engine/objects/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Text.h"
#include "game/InGameEvents/CountDownText.h"
#include "game/InGameEvents/InGameEventTimer.h"

namespace Game {

// The base of the live events' count-down views: while active it writes the seconds left of its timer into
// its text whenever the whole second changes.
class TimerView : public engine::Component {
 public:
  void SetTimerText(engine::Text* text) { timerText_ = engine::MakeWeak(text); }
  void SetShownParts(CountDownParts parts) { parts_ = parts; }
  const CountDownParts& ShownParts() const { return parts_; }
  engine::Text* TimerText() const { return timerText_.Get(); }

  // Starts showing the timer anew (when it is active in the scene).
  void StartTimerView();

 protected:
  virtual const InGameEventTimer* Timer() const = 0;
  virtual void UpdateTimerText(std::int32_t seconds);
  void OnEnable() override { StartTimerView(); }
  void OnDisable() override { running_ = false; }
  void Update() override;

 private:
  engine::WeakRef<engine::Text> timerText_;
  CountDownParts parts_;
  bool running_ = false;
  std::optional<std::int32_t> shown_;
};

}  // namespace Game
