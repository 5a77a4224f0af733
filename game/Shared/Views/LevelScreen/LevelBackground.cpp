/*
 * Shows the board panel in one game mode, hides it in others.
 */
#include "game/Shared/Views/LevelScreen/LevelBackground.h"

namespace Game {

void LevelBackground::UpdateView(GameMode gameMode) {
  if (engine::GameObject* field = shapesGameField_.Get()) field->SetActive(gameMode == GameMode::Mordane);
}

}  // namespace Game
