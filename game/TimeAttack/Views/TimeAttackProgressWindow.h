#pragma once

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/signals/SignalBus.h"
#include "framework/Shared/Ui/UiFader.h"
#include "game/Shared/Views/LevelScreen/LevelProgressWindow.h"

namespace Game {

// The heads-up window of a time-attack level ("UI/TimeAttackProgressWindow"), opened in place of the sort
// mode's own: the level number, pause and restart, the coins and the sort boosters. Its fader brings it in as a
// level starts or restarts and takes it out as the level is won or lost; one window serves the whole run.
class TimeAttackProgressWindow final : public LevelProgressWindow {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) {
    LevelProgressWindow::Inject(signalBus);
    signalBus_ = std::move(signalBus);
  }
  // The fader of the heads-up parts; without one the window's own serves.
  void SetUiFader(Corvath::Ui::UiFader* fader) { uiFader_ = engine::MakeWeak(fader); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Corvath::Ui::UiFader& UiFader();

  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::WeakRef<Corvath::Ui::UiFader> uiFader_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
