/*
 * Opens url on each click, reading it at that moment; the listener captures this, so OnDestroy has
 * to remove it.
 */
#include "framework/Shared/Gdpr/LinkButton.h"

#include "engine/objects/GameObject.h"

namespace Game::Gdpr {

void LinkButton::Start() {
  button_ = GetComponent<engine::Button>();
  if (button_ == nullptr) return;
  listener_ = button_->OnClick().AddListener([this] { opener_->OpenUrl(url); });
}

void LinkButton::OnDestroy() {
  if (button_ != nullptr && listener_ != 0) button_->OnClick().RemoveListener(listener_);
}

}  // namespace Game::Gdpr
