#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/signals/SignalBus.h"
#include "framework/Shared/Ui/UiFader.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shared/Views/LevelScreen/LevelNumber.h"

namespace Game {

// The heads-up window of a level: shows the level number once the level has started and closes itself
// when the player goes home. The modes' and the challenges' progress windows derive from it.
class LevelProgressWindow : public Corvath::Ui::Window {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
  void SetLevelNumber(LevelNumber* label) { levelNumber_ = engine::MakeWeak(label); }

 protected:
  void Start() override;
  virtual void OnStarted();
  void OnDestroy() override;
  // From Start: `fader` brings the window in as a level starts or restarts and takes it out as the level is won
  // or lost.
  void FadeWithTheLevel(std::function<Corvath::Ui::UiFader&()> fader);

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::vector<engine::Subscription> fades_;
  engine::WeakRef<LevelNumber> levelNumber_;
  engine::Subscription switchingToHome_;
  engine::Subscription levelStarted_;
};

}  // namespace Game
