#pragma once

#include "game/SortGame/Boosters/ISortLevelField.h"

namespace Game {

// Where the level view on the field registers itself when it wakes and leaves when it goes; the boosters
// keep the slot, never the view. Without a view no level is on the field, and the actions are refused.
class SortLevelFieldSlot final : public ISortLevelField {
 public:
  void Register(ISortLevelField& field) { field_ = &field; }
  // Only the registered view leaves, so a new level's view waking first is kept.
  void Unregister(const ISortLevelField& field) {
    if (field_ == &field) field_ = nullptr;
  }

  bool HasLevel() const override { return field_ != nullptr && field_->HasLevel(); }
  const LevelContent& Content() const override { return Current().Content(); }
  const SortField& Field() const override { return Current().Field(); }
  bool CubesMoving() const override { return field_ != nullptr && field_->CubesMoving(); }
  void RevertPour(int from, int to, int cubes) override { Current().RevertPour(from, to, cubes); }
  void WidenLastBottle(int slots) override { Current().WidenLastBottle(slots); }
  void AddEmptyBottle(int slots) override { Current().AddEmptyBottle(slots); }
  void Rebuild() override { Current().Rebuild(); }
  CubeCovers& Covers() override { return Current().Covers(); }
  void ShowCovers() override { Current().ShowCovers(); }

 private:
  // std::logic_error without a level: callers ask HasLevel first.
  ISortLevelField& Current() const;

  ISortLevelField* field_ = nullptr;
};

}  // namespace Game
