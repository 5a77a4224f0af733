#pragma once

#include <optional>
#include <vector>

#include "game/Analytics/FPSAnalyzed.h"

namespace Game {

// A fixed number of frame durations and their statistics. The buffer is made once; a frame costs one store.
class FrameTimeSample {
 public:
  static constexpr int framesCount = 1200;

  FrameTimeSample() : framesLenghtData_(framesCount, 0.0f) {}

  // Stores one frame's duration in seconds. When the sample was already full, it first yields the sample's
  // statistics and starts a new sample with this frame.
  std::optional<FPSAnalyzed> Record(float frameSeconds);
  int RecordedFrames() const { return currentFrame_; }

 private:
  FPSAnalyzed CalculateFramesParameters();

  std::vector<float> framesLenghtData_;
  int currentFrame_ = 0;
};

}  // namespace Game
