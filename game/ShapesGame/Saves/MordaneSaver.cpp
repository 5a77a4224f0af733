#include "game/ShapesGame/Saves/MordaneSaver.h"

#include <algorithm>
#include <set>

#include "framework/Game/Flow/FlowSignals.h"
#include "game/Shared/ShellSignals.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Level/MordaneLevel.h"
#include "game/ShapesGame/ShapesSignals.h"

namespace Game::Shapes {

MordaneSaver::MordaneSaver(std::shared_ptr<Corvath::Saves::SaveableServices> saves,
                           std::shared_ptr<ILevelViewProvider<MordaneLevel>> view, std::shared_ptr<ILevelProvider> levels,
                           std::shared_ptr<engine::SignalBus> signalBus,
                           std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges)
    : SaveableComponent(std::move(saves)),
      view_(std::move(view)),
      levels_(std::move(levels)),
      signalBus_(std::move(signalBus)),
      challenges_(std::move(challenges)) {}

void MordaneSaver::Initialize() {
  SaveableComponent::Initialize();
  subscriptions_.push_back(signalBus_->Subscribe<FigurePartIsPutInHole>([this] { Save(); }));
  subscriptions_.push_back(signalBus_->Subscribe<FigurePartDeselectionDone>([this] { Save(); }));
  subscriptions_.push_back(signalBus_->Subscribe<LevelCompleting>([this] { Save(); }));
  subscriptions_.push_back(signalBus_->Subscribe<LevelRestarted>([this] { Save(); }));
  subscriptions_.push_back(signalBus_->Subscribe<Flow::SwitchOnSaves>([this] { shouldUseSave_ = true; }));
  subscriptions_.push_back(signalBus_->Subscribe<Flow::SwitchOffSaves>([this] { shouldUseSave_ = false; }));
}

bool MordaneSaver::ChallengeActive() const {
  return std::ranges::any_of(challenges_, [](const auto& challenges) { return challenges->Active(); });
}

bool MordaneSaver::Writable() const { return !levels_->IsTutorialLevel() && levels_->CurrentMode() == GameMode::Mordane; }

void MordaneSaver::Save() {
  if (Writable()) ScheduleSave();
}

MordaneSave MordaneSaver::Serialize() {
  if (!Writable() || ChallengeActive()) return lastSave_;
  const MordaneLevel* level = view_->Level();
  if (level == nullptr || !level->AllFiguresLive()) return lastSave_;
  lastSave_ = Record(level->GatheredFigureAddress(), level->Figures());
  return lastSave_;
}

MordaneSave MordaneSaver::Record(const std::string& gatheredFigureId, const std::vector<Figure*>& figures) {
  MordaneSave save;
  save.GatheredFigureId = gatheredFigureId;
  for (const Figure* figure : figures) {
    const engine::Vector3 position = figure->GetTransform().Position();
    save.GatheredByUserState.Positions.push_back(
        {figure->GetGameObject().Name(), position.x, position.y, position.z, figure->GetFigureState()});
  }
  return save;
}

bool MordaneSaver::SaveIsSuitable(const MordaneSave& save, const std::string& gatheredFigureId,
                                  const std::vector<Figure*>& figures) {
  if (save.GatheredFigureId != gatheredFigureId) return false;
  std::multiset<std::string> saved;
  for (const FigurePosition& position : save.GatheredByUserState.Positions) saved.insert(position.FigureName);
  std::multiset<std::string> pieces;
  for (const Figure* figure : figures) pieces.insert(figure->GetGameObject().Name());
  return saved == pieces;
}

void MordaneSaver::UpdateFromSave(const std::vector<FigurePosition>& positions, const std::vector<Figure*>& figures) {
  for (Figure* figure : figures) {
    const auto entry = std::ranges::find(positions, figure->GetGameObject().Name(), &FigurePosition::FigureName);
    if (entry == positions.end()) continue;
    figure->SetFigureState(entry->State);
    if (entry->State != FigureState::PutInHole) continue;
    figure->GetTransform().SetPosition({entry->PositionX, entry->PositionY, entry->PositionZ});
    figure->GetTransform().SetLocalScale({1, 1, 1});
  }
}

}  // namespace Game::Shapes
