/*
 * Turns a level number into an id through the configured order, then into the configuration's own
 * record, which it marks and numbers in place. Those writes are therefore seen by everyone who
 * holds the record.
 */
#include "game/TimeAttack/TimeAttackLevelLoadingService.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/SortGame/Rules/SortLevelChoice.h"

namespace Game {

std::string TimeAttackLevelLoadingService::GetLevelId(std::int32_t levelNumber) const {
  const ModeLevelsOrder& order = configs_->TimeAttackLevels.TimeAttack;
  return SortLevelChoice::ForTimeAttack({order.TutorialLevelsOrder, order.MainLevelsOrder}, levelNumber);
}

std::shared_ptr<ChallengeConfig> TimeAttackLevelLoadingService::LoadModelForId(const std::string& id) const {
  TimeAttackLevelsContentConfig& content = configs_->TimeAttackLevelsContentConfig;
  ChallengeConfig* config = content.GetLevelById(id);
  if (config == nullptr) {
    engine::Log::Info("<color=red>TimeAttack config not found - " + id + "</color>");
    if (content.levels.empty()) throw std::invalid_argument("\"time_attack_levels_content\" has no levels");
    config = &content.levels.front();
  }
  // IsTimeAttackPlaying reads this mark to tell a time-attack level from other challenges.
  config->IsTimeAttack = true;
  // Shares the configuration's lifetime: the record stays the configuration's own.
  return std::shared_ptr<ChallengeConfig>(configs_, config);
}

std::shared_ptr<ChallengeConfig> TimeAttackLevelLoadingService::LoadModelForLevel(std::int32_t level) const {
  std::shared_ptr<ChallengeConfig> config = LoadModelForId(GetLevelId(level));
  // Repeats of the main list share records: with 2 tutorial and 3 main ids, level 6 reuses level
  // 3's record and overwrites its number.
  config->LevelNumber = level;
  config->ModeLevelNumber = level;
  return config;
}

}  // namespace Game
