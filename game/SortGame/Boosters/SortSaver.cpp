#include "game/SortGame/Boosters/SortSaver.h"

#include "game/SortGame/SortSignals.h"

namespace Game {

SortSaver::SortSaver(std::shared_ptr<Corvath::Saves::SaveableServices> saves, std::shared_ptr<ILevelProvider> levels,
                     std::shared_ptr<ISortLevelField> field, std::shared_ptr<SortLevelModel> model,
                     std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IChallengesLevelProvider> challenges)
    : SaveableComponent(std::move(saves)),
      levels_(std::move(levels)),
      field_(std::move(field)),
      model_(std::move(model)),
      signalBus_(std::move(signalBus)),
      challenges_(std::move(challenges)) {}

void SortSaver::Initialize() {
  SaveableComponent::Initialize();
  viewUpdated_ = signalBus_->Subscribe<SortLevelViewUpdated>([this] { Save(); });
  bottleUsed_ = signalBus_->Subscribe<AdditionalBottleUsed>([this] { Save(); });
}

std::shared_ptr<LevelContent> SortSaver::GetLastSave() {
  if (challenges_->Active()) return nullptr;
  const auto& states = followsHistory_ && !model_->LevelStates.empty() ? model_->LevelStates : lastStates_;
  if (states.empty()) return nullptr;
  GiveParameters(states.back());
  return states.back();
}

void SortSaver::Save() {
  if (!IsPlainSort()) return;
  GetLastSave();
  ScheduleSave();
}

SortSave SortSaver::Serialize() {
  if (IsPlainSort()) {
    lastStates_ = model_->LevelStates;
    followsHistory_ = true;
  }
  SortSave save;
  save.LevelStates.reserve(lastStates_.size());
  for (const auto& state : lastStates_) save.LevelStates.push_back(*state);
  return save;
}

void SortSaver::Deserialize(const SortSave& save, Corvath::Saves::UtcTime) {
  lastStates_.clear();
  for (const LevelContent& state : save.LevelStates) lastStates_.push_back(std::make_shared<LevelContent>(state));
  followsHistory_ = false;
  parametrised_.reset();
}

// One state of a level that is not one: level -1, one empty glass of four slots, every limit off.
SortSave SortSaver::PrepareInitialSave() {
  SortSave save;
  LevelContent state;
  state.Level = -1;
  state.Glasses.push_back(Glass{{-1, -1, -1, -1}});
  save.LevelStates.push_back(std::move(state));
  return save;
}

bool SortSaver::IsPlainSort() const {
  return levels_->CurrentMode() == GameMode::Sort && !levels_->IsTutorialLevel() && !challenges_->Active();
}

void SortSaver::GiveParameters(const std::shared_ptr<LevelContent>& state) {
  if (parametrised_.lock() == state || !field_->HasLevel()) return;
  state->Parameters = field_->Content().Parameters;
  parametrised_ = state;
}

}  // namespace Game
