/*
 * Holds a level's bottles and moves cubes between them. A pour passes the rule check, takes as
 * much of the source's top run as the target has room for and hands that count to MoveCubes; a
 * whole move adds the completion checks afterwards. The win tests and the snapshot only read the
 * bottles.
 */
#include "game/SortGame/Rules/SortField.h"

#include <algorithm>
#include <stdexcept>

#include "game/SortGame/Rules/PourRules.h"

namespace Game {

SortField::SortField(const std::vector<Glass>& glasses) : bottles_(glasses.size()) {
  for (std::size_t i = 0; i < glasses.size(); ++i) {
    bottles_[i].Initialize(glasses[i], static_cast<int>(glasses[i].Colors.size()));
  }
}

bool SortField::CanPour(int from, int to, bool anyColour) const {
  // Indexes are checked before the vector is read, so a bad index simply means no pour.
  if (from == to || from < 0 || to < 0 || from >= BottleCount() || to >= BottleCount()) return false;
  const BottleStack& source = bottles_[static_cast<std::size_t>(from)];
  return source.NotEmpty() && bottles_[static_cast<std::size_t>(to)].AbleToPut(source.TopColour(), anyColour);
}

int SortField::Pour(int from, int to, bool anyColour) {
  if (!CanPour(from, to, anyColour)) return 0;
  BottleStack& source = bottles_[static_cast<std::size_t>(from)];
  const BottleStack& target = bottles_[static_cast<std::size_t>(to)];
  if (source.Completed()) source.UnComplete();
  // The count is fixed before any cube moves, since each one changes both numbers: a run of three
  // over one free slot gives 1.
  const int cubes = PourRules::PourCount(source.CountSameColorCubes(), target.CountFreeSpots());
  MoveCubes(from, to, cubes);
  return cubes;
}

SortMoveResult SortField::Move(int from, int to, bool anyColour) {
  if (!CanPour(from, to, anyColour)) throw std::logic_error("a move against the pour rule");
  BottleStack& source = bottles_[static_cast<std::size_t>(from)];
  BottleStack& target = bottles_[static_cast<std::size_t>(to)];
  SortMoveResult result;
  result.cubes = Pour(from, to, anyColour);
  result.targetCompleted = target.CubeCount() == target.MaxStackSize() && target.CheckCompleting();
  source.CheckCompleting();
  return result;
}

void SortField::MoveCubes(int from, int to, int count) {
  BottleStack& source = bottles_.at(static_cast<std::size_t>(from));
  BottleStack& target = bottles_.at(static_cast<std::size_t>(to));
  // Checking before the loop leaves both bottles unchanged when this throws.
  if (count > source.CountSameColorCubes()) throw std::logic_error("more cubes moved than the top run holds");
  for (int i = 0; i < count; ++i) target.PutCube(source.TakeAwayFirstCube());
}

bool SortField::AllBottlesCompleted() const {
  return std::all_of(bottles_.begin(), bottles_.end(),
                     [](const BottleStack& bottle) { return bottle.Completed() || bottle.Empty(); });
}

bool SortField::AllBottlesPrecompleted() const {
  // Unlike Completed(), IsCompleted() does not wait for the level capacity: three cubes of one
  // colour in three slots pass here even if that capacity is 4.
  return std::all_of(bottles_.begin(), bottles_.end(),
                     [](const BottleStack& bottle) { return bottle.IsCompleted() || bottle.Empty(); });
}

LevelContent SortField::Snapshot(int levelNumber, const std::vector<std::vector<bool>>& hidden) const {
  LevelContent snapshot;
  snapshot.Level = levelNumber;
  for (std::size_t i = 0; i < bottles_.size(); ++i) {
    Glass glass;
    glass.Colors = bottles_[i].SnapshotColors();
    glass.Position = static_cast<int>(i);
    glass.Hidden = i < hidden.size() ? hidden[i] : std::vector<bool>();
    // Flags match cubes one to one: missing ones become false and surplus ones are dropped, so two
    // cubes get two flags whatever was passed.
    glass.Hidden.resize(static_cast<std::size_t>(bottles_[i].CubeCount()), false);
    snapshot.Glasses.push_back(std::move(glass));
  }
  return snapshot;
}

}  // namespace Game
