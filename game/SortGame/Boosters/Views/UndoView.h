#pragma once

#include <memory>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/ILevelProvider.h"
#include "game/SortGame/Boosters/UndoSystem.h"
#include "game/SortGame/Boosters/Views/BoosterButtonLook.h"

namespace Game {

// The undo button of the sort HUD: undoes while a previous state and undos are left, offers the ad
// when none are; enabled in those two cases. The count reads "+" with the ad mark at 0.
class UndoView final : public engine::Component {
 public:
  void Inject(std::shared_ptr<IUndoSystem> undo, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<ILevelProvider> levels) {
    undo_ = std::move(undo);
    signalBus_ = std::move(signalBus);
    levels_ = std::move(levels);
  }
  void SetLook(BoosterButtonLook look) { look_ = std::move(look); }
  void Press();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void ShowCount(int count);
  void OnLevelCreated();

  std::shared_ptr<IUndoSystem> undo_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ILevelProvider> levels_;
  BoosterButtonLook look_;
  // The history records a change a frame after the field: the state is read again then.
  bool refreshNextFrame_ = false;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
