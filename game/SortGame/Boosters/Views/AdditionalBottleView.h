#pragma once

#include <memory>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/ILevelProvider.h"
#include "game/SortGame/Boosters/AdditionalBottleSystem.h"
#include "game/SortGame/Boosters/Views/BoosterButtonLook.h"

namespace Game {

// The extra-bottle button of the sort HUD: the stock with its count mark, or the ad mark with an empty
// stock, while a use is possible; the off picture once the level takes no more. Not interactable on
// tutorial levels.
class AdditionalBottleView final : public engine::Component {
 public:
  void Inject(std::shared_ptr<IAdditionalBottleSystem> bottles, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<ILevelProvider> levels) {
    bottles_ = std::move(bottles);
    signalBus_ = std::move(signalBus);
    levels_ = std::move(levels);
  }
  // `look.adMark` is the ad view, `countMark` the count's image.
  void SetLook(BoosterButtonLook look, engine::GameObject* countMark) {
    look_ = std::move(look);
    countMark_ = countMark;
  }

 protected:
  void Start() override;
  void OnDestroy() override { subscriptions_.clear(); }

 private:
  void Refresh(bool able);
  void ApplyTutorialRule();

  std::shared_ptr<IAdditionalBottleSystem> bottles_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ILevelProvider> levels_;
  BoosterButtonLook look_;
  engine::GameObject* countMark_ = nullptr;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
