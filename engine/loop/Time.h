#pragma once

namespace engine {

// One frame's view of time. Scaled values follow the time scale; unscaled and real-time values do not.
struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;
  int frameCount = 0;
  double time = 0;          // scaled seconds since start, at the start of this frame
  double unscaledTime = 0;  // unscaled seconds since start, at the start of this frame
  double realtimeSinceStartup = 0;
};

// Reads the current engine's time, like the static time of the engine this replaces.
class Time {
 public:
  static const TimeState& State();
  static float DeltaTime() { return State().deltaTime; }
  static float UnscaledDeltaTime() { return State().unscaledDeltaTime; }
  static float TimeScale() { return State().timeScale; }
  static void SetTimeScale(float scale);
  static int FrameCount() { return State().frameCount; }
  static double TimeSinceStart() { return State().time; }
  static double UnscaledTime() { return State().unscaledTime; }
  // Real seconds since start, read from the engine clock at the moment of the call.
  static double RealtimeSinceStartup();
};

}  // namespace engine
