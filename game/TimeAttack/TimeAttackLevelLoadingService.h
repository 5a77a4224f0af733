#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/di/Injection.h"
#include "game/TimeAttack/TimeAttackConfigs.h"

namespace Game {

// The level record of a time-attack level number.
class TimeAttackLevelLoadingService {
 public:
  using Inject = engine::Constructor<std::shared_ptr<TimeAttackConfigs>>;
  explicit TimeAttackLevelLoadingService(std::shared_ptr<TimeAttackConfigs> configs) : configs_(std::move(configs)) {}

  // The tutorial ids first, then the main list over and over: the very id the sort board is built from.
  // std::invalid_argument for a number below 1 or an empty main list that the number needs.
  std::string GetLevelId(std::int32_t levelNumber) const;
  // The record of the id (letter case aside), marked as a time-attack one; an unknown id is logged and the
  // first record serves. std::invalid_argument without records. The record itself, not a copy.
  std::shared_ptr<ChallengeConfig> LoadModelForId(const std::string& id) const;
  // The record of the level number, numbered with it.
  std::shared_ptr<ChallengeConfig> LoadModelForLevel(std::int32_t level) const;

 private:
  std::shared_ptr<TimeAttackConfigs> configs_;
};

}  // namespace Game
