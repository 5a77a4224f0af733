/*
 * Gates the tap on a fresh readiness check, starts the ad without awaiting its task, and updates
 * the label while the text lives.
 */
#include "game/TimeAttack/Views/GetExtraBottleForRewardButton.h"

namespace Game {

void GetExtraBottleForRewardButton::TryGetTimeAttackExtraBottle() {
  if (!IsRewardedAdReady()) return;
  WatchAdToGetRewardedExtraBottle();
}

void GetExtraBottleForRewardButton::UpdateButtonInteractivity(bool ready) {
  RwAdButton::UpdateButtonInteractivity(ready);
  if (engine::Text* text = adsText_.Get()) text->SetText(ready ? adAvailableText : adNotAvailableText);
}

}  // namespace Game
