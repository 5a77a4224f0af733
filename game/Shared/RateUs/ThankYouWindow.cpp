/*
 * Runs the window as two coroutines: Open waits for the opening animation and switches the popup
 * on, and the popup's end event starts End, which fires RateUsThankYouEnded, fades out and closes.
 */
#include "game/Shared/RateUs/ThankYouWindow.h"

#include "engine/async/Awaiters.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/AwaitCompletion.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Effects/ShellEffects.h"

namespace Game {

void ThankYouWindow::OnEnable() {
  // The popup plays on being enabled, so it stays off until Open is ready for it.
  if (parts_.thankYouPopupAnimation != nullptr) parts_.thankYouPopupAnimation->GetGameObject().SetActive(false);
}

void ThankYouWindow::Start() { Open(); }

engine::Task<void> ThankYouWindow::Open() {
  co_await engine::OwnedBy(Token());
  if (parts_.windowOpeningAnimation != nullptr) co_await engine::AwaitCompletion(parts_.windowOpeningAnimation->Play());
  ThankYouPopupAnimation* popup = parts_.thankYouPopupAnimation;
  // With no popup there is no end event to wait for, so the window ends at once.
  if (popup == nullptr) {
    End();
    co_return;
  }
  // Subscribed before the popup is switched on, so its end cannot be missed.
  endListener_ = popup->OnEnd().AddListener([self = engine::MakeWeak(this)] {
    if (self) self->End();
  });
  listening_ = true;
  popup->GetGameObject().SetActive(true);
}

engine::Task<void> ThankYouWindow::End() {
  co_await engine::OwnedBy(Token());
  signalBus_->Fire<RateUsThankYouEnded>();
  if (parts_.alphaFader != nullptr) co_await engine::AwaitCompletion(parts_.alphaFader->FadeOut());
  Close();
}

void ThankYouWindow::OnDestroy() {
  // The listener id means something only once Open has got as far as subscribing.
  if (listening_ && parts_.thankYouPopupAnimation != nullptr) {
    parts_.thankYouPopupAnimation->OnEnd().RemoveListener(endListener_);
  }
}

}  // namespace Game
