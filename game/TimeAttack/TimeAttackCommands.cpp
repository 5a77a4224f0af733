#include "game/TimeAttack/TimeAttackCommands.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "framework/Shared/Tools/StringLogExtensions.h"
#include "game/Shared/Challenges/ChallengeSignals.h"

namespace Game {

void StartTimeAttackLevel::Perform() {
  std::shared_ptr<ChallengeConfig> config;
  try {
    config = loading_->LoadModelForLevel(levels_->CurrentLevel());
  } catch (const std::invalid_argument& error) {
    // The home window is already hidden: without a level the player must not face an empty screen.
    signalBus_->Fire(LevelCannotBePlayed{std::string("[TimeAttack] ") + error.what()});
    Cancel();
    return;
  }
  engine::Log::Info(Corvath::Tools::StringLogExtensions::ToBlue(config->ChallengeLevelId));
  signalBus_->Fire(ChallengeStarting{config});
}

void MoveToTimeAttackLevel::Perform() {
  engine::Log::Info(std::to_string(target_));
  levels_->MoveTo(target_);
}

}  // namespace Game
