#pragma once

#include "game/SortGame/Rules/CubeCovers.h"
#include "game/SortGame/Rules/LevelContent.h"
#include "game/SortGame/Rules/SortField.h"

namespace Game {

// The sort level on the field as the boosters act on it. The level view answers; each action changes the
// logical field at once and animates afterwards.
class ISortLevelField {
 public:
  virtual ~ISortLevelField() = default;

  // A sort level is on the field.
  virtual bool HasLevel() const = 0;
  // The level content the field was built from, and the field now (valid while HasLevel holds).
  virtual const LevelContent& Content() const = 0;
  virtual const SortField& Field() const = 0;
  // A pour's cubes are still on their way; the field and the state history agree only once they land.
  virtual bool CubesMoving() const = 0;

  // The undo's pour: exactly `cubes` from `from` into `to`, the source un-completed first.
  virtual void RevertPour(int from, int to, int cubes) = 0;
  // The last bottle gains `slots` slots; then a new empty bottle of `slots` slots is appended and the
  // bottles are laid out again. Both grow in from scale 0.
  virtual void WidenLastBottle(int slots) = 0;
  virtual void AddEmptyBottle(int slots) = 0;
  // Every bottle destroyed and the level's own built again from its content.
  virtual void Rebuild() = 0;
  // The covers of the cubes, kept beside the field; ShowCovers lays the views' covers as they stand
  // (covered at once, uncovered with the fade).
  virtual CubeCovers& Covers() = 0;
  virtual void ShowCovers() = 0;
};

}  // namespace Game
