#pragma once

#include "framework/saves/IncrementalSaveConverter.h"

namespace Game {

// The game's step to version 10: "LevelSave" gains "NewLevel": 1 as its first member. A document without
// "LevelSave", or one that already has the member, does not convert.
class MordaneConverter final : public Corvath::Saves::IncrementalSaveConverter {
 public:
  bool CanConvertFromVersion(int version) const override { return version < 10; }
  int GoalVersion() const override { return 10; }
  std::string Name() const override { return "MordaneConverter"; }

 protected:
  void ConvertInternal(Corvath::Saves::Json& document) const override;
};

}  // namespace Game
