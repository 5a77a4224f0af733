/*
 * Keeps the extra-bottle button in step with the booster system. Changes of availability or stock
 * and each new level end in Refresh, which redraws the count, marks and picture. Where
 * interactability is set from availability, ApplyTutorialRule must follow it, since it only ever
 * switches the button off.
 */
#include "game/SortGame/Boosters/Views/AdditionalBottleView.h"

#include <string>

#include "game/Shared/ShellSignals.h"

namespace Game {

void AdditionalBottleView::Start() {
  subscriptions_.push_back(
      bottles_->OnAbleToUseAdditionalBottleChanged([this](const AbleToUseAdditionalBottleChanged& changed) {
        look_.SetInteractable(changed.able);
        Refresh(changed.able);
        ApplyTutorialRule();
      }));
  subscriptions_.push_back(bottles_->OnAdditionalBottlesCountChanged(
      [this](const AdditionalBottlesCountChanged&) { Refresh(bottles_->AbleToUseAdditionalBottle()); }));
  auto levelCreated = [this] {
    const bool able = bottles_->AbleToUseAdditionalBottle();
    look_.SetInteractable(able);
    Refresh(able);
    ApplyTutorialRule();
  };
  subscriptions_.push_back(signalBus_->Subscribe<LevelCreated>(levelCreated));
  subscriptions_.push_back(signalBus_->Subscribe<DisableButtons>([this] { look_.SetInteractable(false); }));
  if (look_.button != nullptr) {
    // The listener shares ownership of the system and does not touch the view.
    look_.button->OnClick().AddListener([bottles = bottles_] { bottles->TryGetAdditionalBottle(); });
  }
  // Shows the present state at once, without waiting for the next LevelCreated.
  levelCreated();
}

void AdditionalBottleView::Refresh(bool able) {
  const int count = bottles_->AdditionalBottlesCount();
  // Able with 0 in stock shows the ad mark; able with 2 shows the count mark.
  look_.ShowCount(std::to_string(count), able && count <= 0);
  if (countMark_ != nullptr) countMark_->SetActive(able && count > 0);
  look_.ShowOn(able);
}

void AdditionalBottleView::ApplyTutorialRule() {
  if (levels_->IsTutorialLevel()) look_.SetInteractable(false);
}

}  // namespace Game
