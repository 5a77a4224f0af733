/*
 * Adds up counts by key and shows or hides the badge when the total leaves or returns to zero. Set
 * compares the wanted state with currentValue_, so the animations run only on a change and an
 * already shown badge just gets new text.
 */
#include "framework/Shared/Ui/Components/NotificationIcon.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"

namespace Corvath::Ui {
namespace {

engine::Text* FindText(engine::Transform& transform) {
  if (auto* text = transform.GetGameObject().GetComponent<engine::Text>()) return text;
  for (int i = 0; i < transform.ChildCount(); ++i) {
    if (engine::Text* text = FindText(*transform.GetChild(i))) return text;
  }
  return nullptr;
}

}  // namespace

void NotificationIcon::Awake() {
  text_ = FindText(GetTransform());
  currentValue_ = GetGameObject().ActiveSelf();
}

void NotificationIcon::Set(const std::string& key, int count) {
  // A badge made inactive has not woken yet.
  if (text_ == nullptr) text_ = FindText(GetTransform());
  // Keeps one entry per key: with a at 2 and b at 3, setting a to 0 gives 3, not 5.
  std::erase_if(values_, [&](const auto& entry) { return entry.first == key; });
  values_.emplace_back(key, count);
  value_ = 0;
  for (const auto& entry : values_) value_ += entry.second;
  const bool visible = value_ != 0;
  if (visible == currentValue_) {
    if (text_ != nullptr && text_->GetText() != Label()) text_->SetText(Label());
    return;
  }
  visible ? Show() : Hide();
}

void NotificationIcon::Show() {
  currentValue_ = true;
  if (text_ != nullptr) text_->SetText(Label());
  GetGameObject().SetActive(true);
  // Show's tween grows to the scale found at its start, so a half-finished one is stopped and the
  // scale put back to 1 first.
  engine::Tweens::KillByTarget(GetTransform());
  GetTransform().SetLocalScale({1, 1, 1});
  engine::TransformTweens::Scale(GetTransform(), 0, 0.2f).From().SetEase(engine::Ease::OutBack);
}

void NotificationIcon::Hide() {
  currentValue_ = false;
  engine::Tweens::KillByTarget(GetTransform());
  GetTransform().SetLocalScale({1, 1, 1});
  engine::TransformTweens::Scale(GetTransform(), 0, 0.2f);
}

// The counts stay, so the next Set with a total other than zero shows the badge again.
void NotificationIcon::QuickHide() {
  GetGameObject().SetActive(false);
  currentValue_ = false;
}

}  // namespace Corvath::Ui
