#pragma once

#include <cstdint>
#include <memory>

#include "game/Shared/StageGoalRules.h"

namespace Game::Debug {

// One mode's stage record as the stages window edits it: its goals (the custom step among them), the step
// its configuration sets, and a save of the record.
class IStageLengthRecord {
 public:
  virtual ~IStageLengthRecord() = default;
  virtual StageGoals& Goals() = 0;
  virtual std::int32_t ConfiguredStep() const = 0;
  virtual void Save() = 0;
};

// The stage records of the two modes.
struct StageLengthRecords {
  std::shared_ptr<IStageLengthRecord> Sort;
  std::shared_ptr<IStageLengthRecord> Mordane;
};

}  // namespace Game::Debug
