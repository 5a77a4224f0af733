/*
 * Keeps the snapshot history in the shared model, reading the mode, level number and challenge
 * state from the providers at the time of a call. The last entry is the field as it stands, so
 * lookups of earlier states exclude it. A running challenge blocks appending and removal, but not
 * Reset.
 */
#include "game/SortGame/SortLevelController.h"

#include <algorithm>

namespace Game {

SortLevelController::SortLevelController(std::shared_ptr<SortLevelModel> model, std::shared_ptr<ILevelProvider> levels,
                                         std::shared_ptr<const IChallengesLevelProvider> challenges)
    : model_(std::move(model)), levels_(std::move(levels)), challenges_(std::move(challenges)) {}

bool SortLevelController::Update(std::shared_ptr<LevelContent> snapshot) {
  if (levels_->CurrentMode() != GameMode::Sort || ChallengeActive()) return false;
  // The snapshot must not be null, since later lookups read its Level.
  model_->LevelStates.push_back(std::move(snapshot));
  return true;
}

void SortLevelController::Reset() {
  model_->LevelStates.clear();
  model_->AdditionalBottles = 0;
}

bool SortLevelController::HaveState(int stateIndex) const {
  // With three snapshots, indices 0 and 1 pass and 2, the field now, does not. Negative indices
  // worked out by the callers below are also refused here.
  if (stateIndex < 0 || stateIndex >= ModelStatesCount() - 1) return false;
  return model_->LevelStates[static_cast<std::size_t>(stateIndex)]->Level == CurrentLevelNumber();
}

bool SortLevelController::HavePreviousState() const { return HaveState(ModelStatesCount() - 2); }

std::shared_ptr<LevelContent> SortLevelController::GetPreviousState(int stepsBack) const {
  const int index = ModelStatesCount() - 1 - stepsBack;
  return HaveState(index) ? model_->LevelStates[static_cast<std::size_t>(index)] : nullptr;
}

std::shared_ptr<LevelContent> SortLevelController::GetLastState() const {
  return model_->LevelStates.empty() ? nullptr : model_->LevelStates.back();
}

bool SortLevelController::HaveAnyStateForCurrentLevel() const {
  if (ChallengeActive()) return false;
  const int level = CurrentLevelNumber();
  return std::any_of(model_->LevelStates.begin(), model_->LevelStates.end(),
                     [&](const auto& state) { return state->Level == level; });
}

void SortLevelController::RemoveState(const std::shared_ptr<LevelContent>& state) {
  if (ChallengeActive()) return;
  // Compares pointers, not contents, so an equal field held in another snapshot stays.
  std::erase(model_->LevelStates, state);
}

void SortLevelController::RemovePreviousState() {
  if (ChallengeActive() || !HavePreviousState()) return;
  // HavePreviousState means at least two entries, so end() - 2 is valid; the last one stays in
  // place.
  model_->LevelStates.erase(model_->LevelStates.end() - 2);
}

}  // namespace Game
