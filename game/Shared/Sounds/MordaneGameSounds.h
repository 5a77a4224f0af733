#pragma once

#include "framework/sound/GameSounds.h"
#include "game/Shared/Sounds/MordaneSoundSettings.h"

namespace Game {

// The game's sound and haptics facade: one operation per game event, playing its sound with the settings'
// volume and pitch and firing its haptic.
class MordaneGameSounds final : public Corvath::Sound::GameSounds {
 public:
  using GameSounds::GameSounds;

  // The framework's start, then the settings asset seen as the game's own.
  void Initialize() override;

  void LevelCompleting();
  void Restart();
  void Hint();
  void LevelFailing();
  void FigureIsPutInHole();
  void PutBlockInBottle();
  void TakeBlockFromBottle();
  void Combo();
  void FullFieldPart();
  void SelectFigure();
  void NewBestScore();
  void Fader();
  void PlayMusic();
  void BottleCompletedStage1();
  void BottleCompletedStage2();
  void BottleCompletedStage3();
  void BottleSealedWithCork();
  // A sort bottle has just been completed, as its completion show starts.
  void BottleIsCompleted();

 private:
  // An empty one when the asset is not the game's: the game's sounds then stay silent.
  const MordaneSoundSettings* soundData_ = nullptr;
};

}  // namespace Game
