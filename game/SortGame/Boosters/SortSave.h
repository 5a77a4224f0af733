#pragma once

#include <vector>

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveDocument.h"
#include "game/SortGame/Rules/LevelContent.h"

namespace Game {

// "SortSave": the state history of the plain sort level being played, oldest first, each state in the
// level JSON form. Held by value, so a record is a copy the pool may write.
struct SortSave : Corvath::Saves::ISaveComponent {
  std::vector<LevelContent> LevelStates;
};
void to_json(Corvath::Saves::Json& json, const SortSave& save);
void from_json(const Corvath::Saves::Json& json, SortSave& save);

}  // namespace Game

CORVATH_SAVE_COMPONENT(Game::SortSave, "SortSave");
