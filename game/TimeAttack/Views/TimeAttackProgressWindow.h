#pragma once

#include "engine/core/Lifetime.h"
#include "framework/Shared/Ui/UiFader.h"
#include "game/Shared/Views/LevelScreen/LevelProgressWindow.h"

namespace Game {

// The heads-up window of a time-attack level ("UI/TimeAttackProgressWindow"), opened in place of the sort
// mode's own: the level number, pause and restart, the coins and the sort boosters. Its fader brings it in as a
// level starts or restarts and takes it out as the level is won or lost; one window serves the whole run.
class TimeAttackProgressWindow final : public LevelProgressWindow {
 public:
  // The fader of the heads-up parts; without one the window's own serves.
  void SetUiFader(Corvath::Ui::UiFader* fader) { uiFader_ = engine::MakeWeak(fader); }

 protected:
  void Start() override;

 private:
  Corvath::Ui::UiFader& UiFader();

  engine::WeakRef<Corvath::Ui::UiFader> uiFader_;
};

}  // namespace Game
