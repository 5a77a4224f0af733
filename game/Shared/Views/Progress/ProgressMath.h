#pragma once

namespace Game {

// The share of a progress bar's length drawn for a progress: an empty bar still shows its initial part, and
// a progress at or past the maximum shows it full. A maximum of 0 draws nothing.
float ProgressViewValue(float progress, float initialViewValue, float maximumViewValue);

// One stage of the staged progress: the levels from the last reached goal up to (not including) the goal,
// and where the bar stands after the previous and after the current level.
struct StagedProgressStage {
  int lastReachedGoal = 0;
  int goal = 0;
  int previousLevel = 0;
  int currentLevel = 0;

  int FirstIconLevel() const { return lastReachedGoal; }
  int LastIconLevel() const { return goal - 1; }
  bool IsReached(int level) const { return level <= previousLevel; }
  // A stage of no length counts as done: its bar is full, never a division by zero.
  float PreviousProgress() const { return Share(previousLevel); }
  float CurrentProgress() const { return Share(currentLevel); }

 private:
  float Share(int level) const;
};

}  // namespace Game
