/*
 * Keeps the record of the shapes level in progress and puts it back onto the pieces. Drops and
 * level signals call Save, which schedules a write only in the right mode and outside tutorials;
 * Serialize then supplies either a fresh record of the pieces or the previous one. That previous
 * record, lastSave_, is also what Deserialize fills. On the way back, SaveIsSuitable compares the
 * figure and piece names, and UpdateFromSave does not repeat that check, so callers need to make
 * it first.
 */
#include "game/ShapesGame/Saves/MordaneSaver.h"

#include <algorithm>
#include <set>

#include "framework/Game/Flow/FlowSignals.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Input/FigureSelector.h"
#include "game/ShapesGame/Level/MordaneLevel.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game::Shapes {

MordaneSaver::MordaneSaver(std::shared_ptr<Corvath::Saves::SaveableServices> saves,
                           std::shared_ptr<ILevelViewProvider<MordaneLevel>> view, std::shared_ptr<ILevelProvider> levels,
                           std::shared_ptr<engine::SignalBus> signalBus,
                           std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges,
                           std::shared_ptr<FigureSelector> selector)
    : SaveableComponent(std::move(saves)),
      view_(std::move(view)),
      levels_(std::move(levels)),
      signalBus_(std::move(signalBus)),
      challenges_(std::move(challenges)),
      selector_(std::move(selector)) {}

void MordaneSaver::Initialize() {
  SaveableComponent::Initialize();
  // An accepted drop is written at once: a quit before the piece has settled would lose it otherwise.
  if (selector_) selector_->OnFigurePlacedInHole().AddListener([this] { Save(); });
  subscriptions_.push_back(signalBus_->Subscribe<FigurePartIsPutInHole>([this] { Save(); }));
  subscriptions_.push_back(signalBus_->Subscribe<FigurePartDeselectionDone>([this] { Save(); }));
  subscriptions_.push_back(signalBus_->Subscribe<LevelCompleting>([this] { Save(); }));
  subscriptions_.push_back(signalBus_->Subscribe<LevelRestarted>([this] { Save(); }));
  // These two signals affect only the restore, through ShouldUseSave; Save and Serialize do not
  // read the flag, so writing goes on while it is off.
  subscriptions_.push_back(signalBus_->Subscribe<Flow::SwitchOnSaves>([this] { shouldUseSave_ = true; }));
  subscriptions_.push_back(signalBus_->Subscribe<Flow::SwitchOffSaves>([this] { shouldUseSave_ = false; }));
}

// With no challenge providers the answer is false.
bool MordaneSaver::ChallengeActive() const {
  return std::ranges::any_of(challenges_, [](const auto& challenges) { return challenges->Active(); });
}

bool MordaneSaver::Writable() const { return !levels_->IsTutorialLevel() && levels_->CurrentMode() == GameMode::Mordane; }

void MordaneSaver::Save() {
  if (Writable()) ScheduleSave();
}

MordaneSave MordaneSaver::Serialize() {
  // Save does not look at challenges, so a write may still be scheduled during one. Returning the
  // previous record keeps the challenge's pieces out of it and preserves the plain level's
  // progress.
  if (!Writable() || ChallengeActive()) return lastSave_;
  const MordaneLevel* level = view_->Level();
  // With no level, or while some of its figures are not live, the previous record stands rather
  // than being replaced by an incomplete one.
  if (level == nullptr || !level->AllFiguresLive()) return lastSave_;
  lastSave_ = Record(level->GatheredFigureAddress(), level->Figures());
  return lastSave_;
}

MordaneSave MordaneSaver::Record(const std::string& gatheredFigureId, const std::vector<Figure*>& figures) {
  MordaneSave save;
  save.GatheredFigureId = gatheredFigureId;
  for (const Figure* figure : figures) {
    // A piece whose drop was accepted is written where it comes to rest, not where its glide has it now.
    const engine::Vector3 position = figure->RestingPosition();
    save.GatheredByUserState.Positions.push_back(
        {figure->GetGameObject().Name(), position.x, position.y, position.z, figure->GetFigureState()});
  }
  return save;
}

bool MordaneSaver::SaveIsSuitable(const MordaneSave& save, const std::string& gatheredFigureId,
                                  const std::vector<Figure*>& figures) {
  if (save.GatheredFigureId != gatheredFigureId) return false;
  // Multisets ignore the order of the pieces but count repeated names: two saved pieces called A
  // do not match a level with only one, which plain sets would accept.
  std::multiset<std::string> saved;
  for (const FigurePosition& position : save.GatheredByUserState.Positions) saved.insert(position.FigureName);
  std::multiset<std::string> pieces;
  for (const Figure* figure : figures) pieces.insert(figure->GetGameObject().Name());
  return saved == pieces;
}

void MordaneSaver::UpdateFromSave(const std::vector<FigurePosition>& positions, const std::vector<Figure*>& figures) {
  for (Figure* figure : figures) {
    const auto entry = std::ranges::find(positions, figure->GetGameObject().Name(), &FigurePosition::FigureName);
    // A piece the record does not name keeps its state and place.
    if (entry == positions.end()) continue;
    figure->SetFigureState(entry->State);
    // Only a piece in a hole takes its saved position. For the other states the recorded
    // coordinates go unread and the piece stays where it already is.
    if (entry->State != FigureState::PutInHole) continue;
    figure->GetTransform().SetPosition({entry->PositionX, entry->PositionY, entry->PositionZ});
    figure->GetTransform().SetLocalScale({1, 1, 1});
  }
}

}  // namespace Game::Shapes
