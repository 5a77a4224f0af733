/*
 * Holds the steps that need more than one call: each checks the challenge state and quietly does
 * nothing when it does not apply.
 */
#include "game/Challenges/ChallengeCommands.h"

#include "framework/Game/Flow/FlowSignals.h"

namespace Game {

void SwitchFromChallengesCommand::Perform() {
  if (challenges_->Active()) signalBus_->Fire<Flow::SwitchFromDailyChallenges>();
}

void UpdateCurrentChallengeRewardCommand::Perform() {
  const std::shared_ptr<ChallengeConfig>& current = challenges_->CurrentChallengeConfig();
  // The null test must come first, since the later ones dereference current.
  if (!current || current->IsTimeAttack || !saver_->IsCompleted(current->LevelNumber)) return;
  if (const ChallengeData* loaded = loader_->Find(*current)) loaded->Reward->UpdateRewardForCompletedChallenge();
}

void IncreaseChallengeUnlockedWindowCounterCommand::Perform() {
  const auto current = challenges_->CurrentChallenge();
  // An active challenge with no current entry is not counted.
  if (!challenges_->Active() || (current && current->IsTimeAttack)) {
    configs_->ChallengeUnlockedWindowConfig.IncreaseShowCounter();
  }
}

}  // namespace Game
