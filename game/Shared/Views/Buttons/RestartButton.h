#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/IModeRestart.h"
#include "game/Shared/ITimeAttackAttempts.h"
#include "game/Shared/Sounds/MordaneGameSounds.h"

namespace Game {

// The level screen's restart: interactable while a restart would change something (as the mode being
// played judges it: a piece in the shapes board, a sort move the restart system can undo), each tap counts
// an attempt, plays the restart sound and asks for one restart.
class RestartButton final : public engine::Component {
 public:
  struct Looks {
    std::string restartOn;
    std::string restartOff;
  };

  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ILevelProvider> levels,
              std::vector<std::shared_ptr<IModeRestart>> modes,
              std::vector<std::shared_ptr<ITimeAttackAttempts>> timeAttack,
              std::vector<std::shared_ptr<MordaneGameSounds>> sounds);
  void SetParts(engine::Button* button, engine::Image* icon, Looks looks);

  bool CanRestart() const;
  void UpdateInteractability();
  void Restart();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetLook(bool enabled);
  void TryHide();

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ILevelProvider> levels_;
  std::vector<std::shared_ptr<IModeRestart>> modes_;
  std::vector<std::shared_ptr<ITimeAttackAttempts>> timeAttack_;
  std::shared_ptr<MordaneGameSounds> sounds_;
  engine::WeakRef<engine::Button> button_;
  engine::WeakRef<engine::Image> icon_;
  Looks looks_;
  engine::UiEvent<>::ListenerId click_{};
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
