/*
 * Turns the live history of a plain sort level into records that can be written while play goes
 * on. A field signal leads to Save, which gives the newest state the level's parameters and
 * schedules a write; Serialize then takes the history, and Freeze pairs its live states with
 * immutable copies. lastStates_ holds the live states and frozen_ the copies, in the same order.
 * Deserialize refills both and turns followsHistory_ off, so the record just read is offered until
 * the next write in plain play.
 */
#include "game/SortGame/Boosters/SortSaver.h"

#include <algorithm>

#include "game/SortGame/SortSignals.h"

namespace Game {

namespace {

// How many old copies are looked at for one state, so at most two dropped states in a row can be
// skipped.
constexpr std::size_t kFrozenLookAhead = 3;

// Compares ownership, which works even after the frozen state has expired: the weak pointer keeps
// its control block, so a new state at a reused address is not mistaken for it.
bool SameState(const std::weak_ptr<LevelContent>& frozen, const std::shared_ptr<LevelContent>& state) {
  return !frozen.owner_before(state) && !state.owner_before(frozen);
}

// What the record writes of a state besides its bottles.
bool SameHead(const LevelContent& a, const LevelContent& b) {
  const LevelParameters& p = a.Parameters;
  const LevelParameters& q = b.Parameters;
  return a.LevelId == b.LevelId && a.Level == b.Level && a.EmptyBottles == b.EmptyBottles &&
         p.Time.IsEnabled == q.Time.IsEnabled && p.Time.Seconds == q.Time.Seconds &&
         p.Moves.IsEnabled == q.Moves.IsEnabled && p.Moves.Quantity == q.Moves.Quantity &&
         p.Hidden.IsEnabled == q.Hidden.IsEnabled;
}

}  // namespace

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
  // Called for its side effect: the newest state gets the level's parameters before it is written.
  GetLastSave();
  ScheduleSave();
}

SortSave SortSaver::Serialize() {
  if (IsPlainSort()) {
    lastStates_ = model_->LevelStates;
    followsHistory_ = true;
  }
  SortSave save;
  save.LevelStates = Freeze(lastStates_);
  return save;
}

// Between two saves the history mostly grows at its end, and loses a state near its end (an undo, an extra
// bottle): the copies of the last record are met again in order, so a save copies only the states that are
// new or were given parameters since.
SortStates SortSaver::Freeze(const std::vector<std::shared_ptr<LevelContent>>& states) {
  std::vector<FrozenState> frozen;
  frozen.reserve(states.size());
  SortStates record;
  record.reserve(states.size());
  std::size_t searchFrom = 0;
  for (const auto& state : states) {
    SortStates::State copy = FrozenCopyOf(state, searchFrom);
    if (!copy) copy = std::make_shared<const LevelContent>(*state);
    record.push_back(copy);
    frozen.push_back({state, std::move(copy)});
  }
  // Replaced only after the loop, since FrozenCopyOf reads the old list until then.
  frozen_ = std::move(frozen);
  return record;
}

SortStates::State SortSaver::FrozenCopyOf(const std::shared_ptr<LevelContent>& state, std::size_t& searchFrom) const {
  const std::size_t end = std::min(frozen_.size(), searchFrom + kFrozenLookAhead);
  // With copies of A, B, C, D and a history of A, B, D, the search for D starts at index 2, passes
  // C and finds D at 3.
  for (std::size_t at = searchFrom; at < end; ++at) {
    if (!SameState(frozen_[at].live, state)) continue;
    // Moves on even when the copy is out of date, so the states that follow are still met in
    // order.
    searchFrom = at + 1;
    return SameHead(*frozen_[at].copy, *state) ? frozen_[at].copy : nullptr;
  }
  return nullptr;
}

void SortSaver::Deserialize(const SortSave& save, Corvath::Saves::UtcTime) {
  lastStates_.clear();
  frozen_.clear();
  for (const SortStates::State& state : save.LevelStates.Shared()) {
    lastStates_.push_back(std::make_shared<LevelContent>(*state));
    // Pairs the new live state with the record's own copy, so the next save can share that copy.
    frozen_.push_back({lastStates_.back(), state});
  }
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
  // The state that last received parameters is skipped, so moves left that were written into it
  // since are not overwritten.
  if (parametrised_.lock() == state || !field_->HasLevel()) return;
  state->Parameters = field_->Content().Parameters;
  parametrised_ = state;
}

}  // namespace Game
