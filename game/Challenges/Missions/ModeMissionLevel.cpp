/*
 * Answers the missions' questions about a level by walking from the mode's provider to its level
 * and, for content, on to the level's initialization. Each step may be null, and a gap reads as
 * null content, false or an empty hook. The level is looked up again on each call, so the answers
 * follow a change of level.
 */
#include "game/Challenges/Missions/ModeMissionLevel.h"

#include "game/ShapesGame/Input/FigureSelector.h"
#include "game/ShapesGame/Level/MordaneLevel.h"
#include "game/SortGame/Views/BottleSelection.h"
#include "game/SortGame/Views/LevelInitialization.h"
#include "game/SortGame/Views/VantrelLevel.h"

namespace Game {

VantrelLevel* ModeMissionLevel::Sort() const { return parts_.sortLevel ? parts_.sortLevel->Level() : nullptr; }

LevelContent* ModeMissionLevel::SortContent() const {
  VantrelLevel* level = Sort();
  const LevelInitialization* initialization = level != nullptr ? level->Initialization() : nullptr;
  // Returns a bare pointer without ownership, so callers should ask again rather than keep it
  // across levels.
  return initialization != nullptr ? initialization->CurrentSortLevelContent().get() : nullptr;
}

LevelContent* ModeMissionLevel::SortRestoredState() const {
  VantrelLevel* level = Sort();
  const LevelInitialization* initialization = level != nullptr ? level->Initialization() : nullptr;
  return initialization != nullptr ? initialization->LastSaves().get() : nullptr;
}

bool ModeMissionLevel::AllBottlesCompleted() const {
  const VantrelLevel* level = Sort();
  return level != nullptr && level->AllBottlesCompleted();
}

bool ModeMissionLevel::AllBottlesPrecompleted() const {
  const VantrelLevel* level = Sort();
  return level != nullptr && level->AllBottlesPrecompleted();
}

bool ModeMissionLevel::ShapesLevelCompleting() const {
  const Shapes::MordaneLevel* level = parts_.shapesLevel ? parts_.shapesLevel->Level() : nullptr;
  return level != nullptr && level->IsLevelCompleting();
}

MissionHook ModeMissionLevel::OnPiecePlaced(std::function<void()> listener) {
  // Without the shapes mode the listener is dropped and never called.
  if (!parts_.figures) return {};
  return MissionHook::On(parts_.figures->OnFigurePlacedInHole(), std::move(listener));
}

// Each mode listens to its own selector's event; a mode whose selector is absent gets an empty
// hook, not the other mode's event.
MissionHook ModeMissionLevel::OnSelection(GameMode mode, std::function<void()> listener) {
  if (mode == GameMode::Mordane && parts_.figures) {
    return MissionHook::On(parts_.figures->OnFigureSelected(), std::move(listener));
  }
  if (mode == GameMode::Sort && parts_.bottles) {
    return MissionHook::On(parts_.bottles->OnBottleSelected(), std::move(listener));
  }
  return {};
}

}  // namespace Game
