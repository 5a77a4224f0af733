#pragma once

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"

namespace Game {

// Which home-screen tutorials the player has passed; the flags only ever go from false to true.
struct MordaneTutorialsDataSave : Corvath::Saves::ISaveComponent {
  bool IsGameStartTutorialPassed = false;
  bool IsHomePageTutorialPassed = false;
};
CORVATH_SAVE_FIELDS(MordaneTutorialsDataSave, IsGameStartTutorialPassed, IsHomePageTutorialPassed)

}  // namespace Game

CORVATH_SAVE_COMPONENT(Game::MordaneTutorialsDataSave, "TutorialsDataSave");
