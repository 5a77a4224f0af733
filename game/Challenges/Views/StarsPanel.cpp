/*
 * Switches each star's filled image on or off and counts those that are on; null stars are
 * skipped.
 */
#include "game/Challenges/Views/StarsPanel.h"

#include "framework/Shared/Ui/UiTweenExtensions.h"

namespace Game {

void StarsPanel::SetupStars(std::int32_t count) {
  for (std::size_t i = 0; i < filledStars_.size(); ++i) {
    // A count of zero or less hides them all; one above the row's size fills it.
    if (filledStars_[i] != nullptr) filledStars_[i]->SetActive(static_cast<std::int32_t>(i) < count);
  }
}

void StarsPanel::FadeIn() {
  if (group_ != nullptr) Corvath::Ui::UiTweenExtensions::FadeIn(*group_, fadeInDuration_);
}

std::int32_t StarsPanel::FilledCount() const {
  std::int32_t filled = 0;
  for (const engine::GameObject* star : filledStars_) {
    if (star != nullptr && star->ActiveSelf()) ++filled;
  }
  return filled;
}

}  // namespace Game
