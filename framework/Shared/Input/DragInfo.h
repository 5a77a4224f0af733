#pragma once

#include <string>

#include "engine/math/Vector.h"

namespace VelloricGames::Input {

// One step of a drag, in screen pixels. Immutable: every step makes a new record, so subscribers may keep
// the ones they were given.
class DragInfo {
 public:
  DragInfo(engine::Vector2 start, engine::Vector2 previous, engine::Vector2 current)
      : start_(start), previous_(previous), current_(current), delta_(current - previous) {}

  static DragInfo CreateInitialDrag(engine::Vector2 start) { return {start, start, start}; }
  static DragInfo UpdateDrag(const DragInfo& drag, engine::Vector2 current) {
    return {drag.StartPosition(), drag.CurrentPosition(), current};
  }

  engine::Vector2 StartPosition() const { return start_; }
  engine::Vector2 PreviousPosition() const { return previous_; }
  engine::Vector2 CurrentPosition() const { return current_; }
  engine::Vector2 Delta() const { return delta_; }
  engine::Vector2 OverallDelta() const { return current_ - start_; }

  // Signed angles in degrees about `point`: from the start (or the previous step) to the current position.
  float GetOverallRotation(engine::Vector2 point) const { return SignedAngle(start_ - point, current_ - point); }
  float GetDeltaRotation(engine::Vector2 point) const { return SignedAngle(previous_ - point, current_ - point); }
  static float SignedAngle(engine::Vector2 from, engine::Vector2 to);

  std::string ToString() const;

 private:
  engine::Vector2 start_;
  engine::Vector2 previous_;
  engine::Vector2 current_;
  engine::Vector2 delta_;
};

// "(x.xx, y.yy)", the form log lines show vectors in.
std::string VectorText(engine::Vector2 value);

}  // namespace VelloricGames::Input
