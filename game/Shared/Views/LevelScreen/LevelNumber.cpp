/*
 * Writes level captions into weakly held labels, taking the number from the challenge provider
 * during a challenge and from the level provider otherwise.
 */
#include "game/Shared/Views/LevelScreen/LevelNumber.h"

namespace Game {

std::string LevelNumber::Caption() const {
  if (challenges_ && challenges_->Active()) {
    const auto challenge = challenges_->CurrentChallenge();
    // An active state without a challenge reads "Challenge 0".
    const int number = challenge ? challenge->LevelNumber : 0;
    return (challenge && challenge->IsTimeAttack ? "Level " : "Challenge ") + std::to_string(number);
  }
  const int current = levels_ ? levels_->CurrentLevelNumber() : 0;
  // The short form names the level before the current one: 8 gives "7".
  return showOnlyNumber_ ? std::to_string(current - 1) : "Level " + std::to_string(current);
}

void LevelNumber::ShowLevelNumber() {
  if (text_) text_->SetText(Caption());
}

void LevelNumber::Activate() {
  if (text_) text_->SetEnabled(true);
}

void LevelNumber::CleanUp() {
  if (text_) text_->SetText("");
}

void LevelNumberView::Start() {
  if (text_ && levels_) text_->SetText("-level " + std::to_string(levels_->CurrentLevelNumber()) + "-");
}

}  // namespace Game
