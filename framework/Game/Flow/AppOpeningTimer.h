#pragma once

#include <chrono>

#include "engine/core/Clock.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/loop/Engine.h"

namespace Game::Flow {

class IAppOpeningTimer {
 public:
  virtual ~IAppOpeningTimer() = default;
  virtual std::chrono::milliseconds AppOpeningDuration() const = 0;
  virtual void Stop() = 0;
};

// Measures from the container's start to Stop() on the engine's real-time clock (which no change of the
// device's date can move).
class AppOpeningTimer final : public IAppOpeningTimer, public engine::IInitializable {
 public:
  using Inject = engine::Constructor<engine::Engine&>;
  explicit AppOpeningTimer(engine::Engine& engine) : clock_(engine.Clock()) {}

  void Initialize() override { startSeconds_ = clock_.RealtimeSeconds(); }
  std::chrono::milliseconds AppOpeningDuration() const override { return duration_; }
  // A second call measures again, to a later time.
  void Stop() override;

 private:
  const engine::IClock& clock_;
  double startSeconds_ = 0;
  std::chrono::milliseconds duration_{};
};

}  // namespace Game::Flow
