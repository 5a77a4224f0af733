/*
 * Fills the pop-up's label and starts the timer that closes it, unless another loaded pop-up
 * already shows the same text.
 */
#include "framework/Shared/Ui/InfoPopUp.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/tweens/Tweens.h"
#include "framework/Scripts/Context/LoadedScenes.h"

namespace Corvath::Ui {

void InfoPopUp::Prepare() {
  if (IsShownElsewhere()) {
    // Returning here matters: a duplicate gets neither a text nor a timer.
    engine::Destroy(GetGameObject());
    return;
  }
  if (text_) text_->SetText(Options()->Text);
  engine::Tweens::DelayedCall(
      lifetime_,
      [self = engine::MakeWeak(this)] {
        if (self) self->Close();
      },
      true)
      .SetTarget(*this);
}

bool InfoPopUp::IsShownElsewhere() const {
  for (const InfoPopUp* other : Core::LoadedScenes::FindAll<InfoPopUp>()) {
    // The pop-up itself is among those found and would match its own text, so it is skipped.
    if (other != this && other->Options() && other->Options()->Text == Options()->Text) return true;
  }
  return false;
}

}  // namespace Corvath::Ui
