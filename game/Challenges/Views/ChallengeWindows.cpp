/*
 * Creates the completed, progress and pause windows through the shared builder, and hands the
 * completed one to the time attack's windows when the current challenge is a time attack.
 */
#include "game/Challenges/Views/ChallengeWindows.h"

#include "game/Challenges/Views/ChallengeCompletedWindow.h"
#include "game/Challenges/Views/ChallengePauseWindow.h"
#include "game/Challenges/Views/ChallengesProgressWindow.h"

namespace Game {

Corvath::Ui::Window& ChallengeWindows::OpenCompletedWindow(bool withMrec) {
  using Corvath::Ui::UiRootType;
  const auto challenge = challenges_->CurrentChallenge();
  // Where no time-attack implementation was injected the pointer is null, and a time-attack
  // challenge falls through to the ordinary window.
  if (timeAttack_ && challenge && challenge->IsTimeAttack) return timeAttack_->OpenCompletedWindow(withMrec);
  if (withMrec) return builder_->CreateWindow<ChallengeCompletedWindowMrec>(UiRootType::Local);
  return builder_->CreateWindow<ChallengeCompletedWindow>(UiRootType::Local);
}

void ChallengeWindows::OpenProgressWindow() {
  if (builder_->FindWindow<ChallengesProgressWindow>() == nullptr) {
    builder_->CreateWindow<ChallengesProgressWindow>(Corvath::Ui::UiRootType::Local);
  }
}

void ChallengeWindows::OpenPauseWindow() {
  builder_->CreateWindow<ChallengePauseWindow>(Corvath::Ui::UiRootType::Global);
}

}  // namespace Game
