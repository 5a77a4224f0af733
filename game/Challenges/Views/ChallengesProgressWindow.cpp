/*
 * Ties the challenge window's fader to the level's course, and sets the visibility of a group of
 * objects once, at start, from the current challenge.
 */
#include "game/Challenges/Views/ChallengesProgressWindow.h"

#include "game/Shared/ShellSignals.h"

namespace Game {

void ChallengesProgressWindow::Start() {
  LevelProgressWindow::Start();
  FadeWithTheLevel([this]() -> Corvath::Ui::UiFader& { return Fader(); });
}

void ChallengeModeButtons::SetParts(GameMode mode, const std::vector<engine::GameObject*>& objects) {
  mode_ = mode;
  objects_.clear();
  for (engine::GameObject* object : objects) objects_.push_back(engine::MakeWeak(object));
}

// No challenge or a time attack gives false, even when the mode matches.
bool ChallengeModeButtons::Shown(const std::optional<ChallengeLevelInfo>& challenge, GameMode mode) {
  return challenge && !challenge->IsTimeAttack && challenge->Mode == mode;
}

void ChallengeModeButtons::Start() {
  // Built without the application's services (a template check) the template's state stays.
  if (!challenges_) return;
  const bool shown = challenges_->Active() && Shown(challenges_->CurrentChallenge(), mode_);
  for (const auto& object : objects_) {
    // The references are weak, so an object destroyed before this start is skipped.
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
  }
}

}  // namespace Game
