/*
 * Collects frame durations in seconds and reduces a full buffer to figures in milliseconds. The
 * statistics sort the buffer in place, which loses the order of arrival, so Record clears it and
 * starts again right after.
 */
#include "game/Analytics/FrameTimeSample.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Game {

namespace {

constexpr float kMillisecondsPerSecond = 1000.0f;

// The rank of a fraction of the sample: the product in single precision, halves to the even neighbour.
std::size_t FrameTimeRankOf(std::size_t count, float fraction) {
  // For 1200 frames, 0.8 gives index 960 and 0.95 gives 1140 in the sorted buffer. The cap keeps a
  // fraction near 1 inside it; count must not be 0, or count - 1 wraps.
  const auto rank = static_cast<std::size_t>(std::nearbyint(static_cast<float>(count) * fraction));
  return std::min(rank, count - 1);
}

}  // namespace

std::optional<FPSAnalyzed> FrameTimeSample::Record(float frameSeconds) {
  std::optional<FPSAnalyzed> analyzed;
  // The statistics come with the call after the sample fills, the 1201st, whose own duration is
  // not part of them.
  if (currentFrame_ == framesCount) {
    analyzed = CalculateFramesParameters();
    std::fill(framesLenghtData_.begin(), framesLenghtData_.end(), 0.0f);
    currentFrame_ = 0;
  }
  framesLenghtData_[static_cast<std::size_t>(currentFrame_)] = frameSeconds;
  ++currentFrame_;
  return analyzed;
}

FPSAnalyzed FrameTimeSample::CalculateFramesParameters() {
  std::vector<float>& frames = framesLenghtData_;
  std::sort(frames.begin(), frames.end());
  const std::size_t count = frames.size();
  const double sum = std::accumulate(frames.begin(), frames.end(), 0.0);
  return FPSAnalyzed{
      .AvgFrameLenght = static_cast<float>(sum / static_cast<double>(count)) * kMillisecondsPerSecond,
      .MaxFrameLenght = frames.back() * kMillisecondsPerSecond,
      .MedianFrameLenght = frames[count / 2] * kMillisecondsPerSecond,
      .PercentileFrameLenght80 = frames[FrameTimeRankOf(count, 0.8f)] * kMillisecondsPerSecond,
      .PercentileFrameLenght95 = frames[FrameTimeRankOf(count, 0.95f)] * kMillisecondsPerSecond,
  };
}

}  // namespace Game
