/*
 * Turns game events into sounds and vibrations by handing entries of the settings asset to the
 * base class's Play and Haptic. Initialize must run before the events, because it sets the typed
 * settings pointer that they read without a check. PlayMusic is the exception: it reads the base
 * settings, so the theme does not depend on the asset being of the game's own type.
 */
#include "game/Shared/Sounds/MordaneGameSounds.h"

#include "engine/core/Log.h"

namespace Game {

void MordaneGameSounds::Initialize() {
  GameSounds::Initialize();
  // A pointer cast gives null for an asset of another type, where a reference cast would throw.
  soundData_ = dynamic_cast<const MordaneSoundSettings*>(&Settings());
  if (soundData_ == nullptr) {
    engine::Log::Warning("The sound settings asset is not the game's: the game's own sounds stay silent");
    // Static, so the pointer stays valid after this method returns; its presets are None and its
    // bare clips null.
    static const MordaneSoundSettings silent;
    soundData_ = &silent;
  }
}

void MordaneGameSounds::LevelCompleting() { Play(soundData_->levelCompleted); }

void MordaneGameSounds::Restart() { Play(soundData_->restartSound); }

void MordaneGameSounds::Hint() {
  Play(soundData_->hintSound);
  Haptic(soundData_->hintVibro);
}

void MordaneGameSounds::LevelFailing() {
  Play(soundData_->levelFailed);
  Haptic(soundData_->levelFailedVibro);
}

void MordaneGameSounds::FigureIsPutInHole() {
  Play(soundData_->putInHoleFigureSound);
  Haptic(soundData_->putInHoleFigureVibro);
}

void MordaneGameSounds::PutBlockInBottle() { Play(soundData_->putBlockInBottle); }

void MordaneGameSounds::TakeBlockFromBottle() { Play(soundData_->takeBlockFromBottle); }

void MordaneGameSounds::Combo() {
  Play(soundData_->comboSound);
  Haptic(soundData_->comboVibro);
}

void MordaneGameSounds::FullFieldPart() {
  Play(soundData_->fullFieldPartSound);
  Haptic(soundData_->fullFieldPartVibro);
}

void MordaneGameSounds::SelectFigure() { Play(soundData_->selectFigureSound); }

void MordaneGameSounds::NewBestScore() { Play(soundData_->newBestScoreSound); }

void MordaneGameSounds::Fader() { Play(soundData_->faderSound); }

void MordaneGameSounds::PlayMusic() { Play(Settings().music); }

void MordaneGameSounds::BottleCompletedStage1() { Haptic(soundData_->bottleCompletedStage1Vibro); }

void MordaneGameSounds::BottleCompletedStage2() {
  Play(soundData_->bottleSealedWithCorkShining);
  // Built from three numbers instead of a preset; an amplitude of 1.5 is clamped to 1.
  Haptic(Corvath::Sound::ClampedContinuousVibration(soundData_->bottleCompletedStage2VibroAmplitude,
                                                    soundData_->bottleCompletedStage2VibroFrequency,
                                                    soundData_->bottleCompletedStage2VibroDuration));
}

void MordaneGameSounds::BottleCompletedStage3() {
  Play(soundData_->bottleSealedWithCorkFireworks);
  Haptic(soundData_->bottleCompletedStage3Vibro);
}

void MordaneGameSounds::BottleSealedWithCork() { Play(soundData_->bottleSealedWithCork); }

void MordaneGameSounds::BottleIsCompleted() { Play(soundData_->bottleIsCompleted); }

}  // namespace Game
