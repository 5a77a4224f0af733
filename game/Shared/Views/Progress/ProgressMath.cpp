/*
 * Turns a progress or a level into the share of a bar to draw, with plain arithmetic and no state.
 */
#include "game/Shared/Views/Progress/ProgressMath.h"

#include <algorithm>

namespace Game {

float ProgressViewValue(float progress, float initialViewValue, float maximumViewValue) {
  if (maximumViewValue == 0) return 0;
  const float initial = std::clamp(initialViewValue / maximumViewValue, 0.0f, 1.0f);
  const float shown = std::clamp(progress / maximumViewValue, 0.0f, 1.0f);
  // With an initial 0.07 and a maximum of 1, progress 0.5 draws 0.07 + 0.93 * 0.5 = 0.535.
  return initial + (1 - initial) * shown;
}

float StagedProgressStage::Share(int level) const {
  if (goal == lastReachedGoal) return 1;
  return static_cast<float>(level - lastReachedGoal) / static_cast<float>(goal - lastReachedGoal);
}

}  // namespace Game
