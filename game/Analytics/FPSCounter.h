#pragma once

#include <memory>

#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Context/InjectableView.h"
#include "game/Analytics/FrameTimeSample.h"

namespace Game {

// Samples the real duration of every frame its scene steps (the time scale does not touch it) and fires
// FPSAnalyzed once a sample of FrameTimeSample::framesCount frames is complete, on the frame after it. A
// new counter starts a new sample; one that goes before its sample is full reports nothing.
class FPSCounter final : public Corvath::Core::InjectableView<FPSCounter> {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }

 protected:
  void Update() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  FrameTimeSample sample_;
};

}  // namespace Game
