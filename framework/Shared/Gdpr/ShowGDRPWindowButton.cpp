/*
 * A click only fires ShowGDRPWindow, and the command bound to that signal opens the window;
 * OnDestroy removes the listener, which captures this.
 */
#include "framework/Shared/Gdpr/ShowGDRPWindowButton.h"

#include "framework/Shared/Gdpr/GdprSignals.h"

namespace Game::Gdpr {

void ShowGDRPWindowButton::Start() {
  if (button_ == nullptr) return;
  listener_ = button_->OnClick().AddListener([this] { signals_->Fire<ShowGDRPWindow>(); });
}

void ShowGDRPWindowButton::OnDestroy() {
  if (button_ != nullptr && listener_ != 0) button_->OnClick().RemoveListener(listener_);
}

}  // namespace Game::Gdpr
