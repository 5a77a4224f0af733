/*
 * Asks for the newly available challenge, tests session, announcement and game state, and on
 * success opens the window and records the id.
 */
#include "game/Challenges/Views/TryShowChallengeUnlockedWindowCommand.h"

#include "game/Challenges/Views/ChallengeUnlockedWindow.h"
#include "game/Shared/GameStatus.h"

namespace Game {

bool TryShowChallengeUnlockedWindowCommand::LevelTestPassed() const {
  if (levels_->CurrentSessionPlayedLevelsCount() <= 0) return false;
  const auto current = challenges_->CurrentChallenge();
  // An active challenge blocks the window unless it is a time attack.
  return !challenges_->Active() || (current && current->IsTimeAttack);
}

void TryShowChallengeUnlockedWindowCommand::Perform() {
  const std::string id = availability_->GetNewChallengeAvailable();
  const bool show = LevelTestPassed() && configs_->ChallengeUnlockedWindowConfig.NeedToNotify(id);
  if (show && !id.empty() && status_->CurrentStatus()->State == GameState::LevelStarted) Open(id);
}

void TryShowChallengeUnlockedWindowCommand::Open(const std::string& id) {
  builder_->CreateWindow<ChallengeUnlockedWindow>(Corvath::Ui::UiRootType::Local);
  // The id goes to both the save and the window's config; Perform asks that same config through
  // NeedToNotify next time.
  saver_->LastSave().LastNotifiedChallenge = id;
  saver_->SaveLastExistedSaveChallenge();
  ChallengeUnlockedWindowConfig& window = configs_->ChallengeUnlockedWindowConfig;
  window.SaveLastChallengeToNotify(id);
  window.ResetShowCounter();
}

}  // namespace Game
