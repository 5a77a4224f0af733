#pragma once

#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/signals/SignalBus.h"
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

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::WeakRef<LevelNumber> levelNumber_;
  engine::Subscription switchingToHome_;
  engine::Subscription levelStarted_;
};

}  // namespace Game
