/*
 * Runs the tabs that switch between the shop's item groups. Setup must come first, as it ties a
 * tab to its window, group page and divider. Select then asks the window to switch and activates
 * the tab, and Toggle passes the new state to the divider, texts, animator and page. No selected
 * flag is stored: a tab is selected while its group's object is active.
 */
#include "game/Shop/Views/ShopGroupTab.h"

#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"
#include "game/Shop/Views/ShopGroupView.h"
#include "game/Shop/Views/ShopWindow.h"

namespace Game::Shop {

void ShopGroupTabDivider::Toggle(bool isActive) {
  if (active_ != nullptr) active_->SetActive(isActive);
  if (disabled_ != nullptr) disabled_->SetActive(!isActive);
}

namespace {

void SetShopTabAlpha(engine::Graphic* graphic, float alpha) {
  if (graphic == nullptr) return;
  engine::Color color = graphic->GetColor();
  color.a = alpha;
  graphic->SetColor(color);
}

void MoveShopTabPartBy(engine::Transform* part, float dy) {
  if (part == nullptr) return;
  engine::Vector3 at = part->LocalPosition();
  at.y += dy;
  part->SetLocalPosition(at);
}

}  // namespace

// Sets the look at once. The shift is relative to where the parts stand now, so a repeated call
// with the same state moves them by another `yDistance`; callers have to alternate the states.
void ShopGroupTabAnimator::Toggle(bool isActive) {
  tween_.Kill();
  const float dy = isActive ? parts_.yDistance : -parts_.yDistance;
  MoveShopTabPartBy(parts_.active, dy);
  MoveShopTabPartBy(parts_.inactive, dy);
  SetShopTabAlpha(parts_.selectedGradient, isActive ? 1.0f : 0.0f);
  SetShopTabAlpha(parts_.activeFrame, isActive ? 1.0f : 0.0f);
  SetShopTabAlpha(parts_.inactiveFrame, isActive ? 0.0f : 1.0f);
}

void ShopGroupTabAnimator::Animate(bool isActive) {
  // Finishes a running move before positions are read below, because the new target is counted
  // from the current y. Say a rise from 0 to 25 is at 10 when the tab is unselected: completing it
  // first gives a target of 25 - 25 = 0, while starting from 10 would give -15.
  tween_.Complete();
  const float on = isActive ? 1.0f : 0.0f;
  const float dy = isActive ? parts_.yDistance : -parts_.yDistance;
  const float duration = parts_.duration;
  tween_ = engine::Tweens::NewSequence();
  if (parts_.selectedGradient != nullptr) tween_.Join(engine::UiTweens::Fade(*parts_.selectedGradient, on, duration));
  for (engine::Transform* part : {parts_.active, parts_.inactive}) {
    if (part != nullptr) tween_.Join(engine::TransformTweens::LocalMoveY(*part, part->LocalPosition().y + dy, duration));
  }
  if (parts_.activeFrame != nullptr) tween_.Join(engine::UiTweens::Fade(*parts_.activeFrame, on, duration));
  if (parts_.inactiveFrame != nullptr) tween_.Join(engine::UiTweens::Fade(*parts_.inactiveFrame, 1 - on, duration));
  tween_.SetEase(parts_.ease).SetTarget(*this);
}

void ShopGroupTab::Setup(ShopWindow& window, ShopGroupView& group, ShopGroupTabDivider* divider, int index, int count) {
  window_ = &window;
  group_ = &group;
  divider_ = divider;
  // `x` is the left inset and `y` the right one. Index 0 is tested first, so a single tab uses the
  // first tab's insets.
  const engine::Vector2 insets = index == 0           ? parts_.selectedBgFirstIndexSize
                                 : index == count - 1 ? parts_.selectedBgLastIndexSize
                                                      : parts_.selectedBgDefaultSize;
  if (parts_.selectedBg != nullptr) {
    parts_.selectedBg->SetOffsetMin({insets.x, parts_.selectedBg->OffsetMin().y});
    // The right edge is offset inwards by a negative value: an inset of 10 becomes -10.
    parts_.selectedBg->SetOffsetMax({-insets.y, parts_.selectedBg->OffsetMax().y});
  }
  for (engine::Text* text : parts_.groupNameTexts) text->SetText(group.GroupName());
}

void ShopGroupTab::Select() {
  if (IsSelected() || window_ == nullptr) return;
  window_->SwitchTab(ShopGroup());
  Activate();
}

bool ShopGroupTab::IsSelected() const { return group_ != nullptr && group_->GetGameObject().ActiveSelf(); }

Game::Shop::ShopGroup ShopGroupTab::ShopGroup() const {
  // Before Setup there is no group to ask, so a fixed default is returned.
  return group_ != nullptr ? group_->ShopGroup() : Game::Shop::ShopGroup::SortCubes;
}

void ShopGroupTab::Toggle(bool isActive) {
  if (divider_ != nullptr) divider_->Toggle(isActive);
  if (parts_.selectedTabView != nullptr) parts_.selectedTabView->SetActive(isActive);
  if (parts_.defaultTabView != nullptr) parts_.defaultTabView->SetActive(!isActive);
  for (engine::Text* text : parts_.groupNameTexts) {
    text->SetColor(isActive ? parts_.activeTabTextColor : parts_.defaultTabTextColor);
  }
  ToggleAnimator(isActive);
  if (group_ == nullptr) return;
  if (isActive) {
    group_->Activate();
  } else {
    group_->Deactivate();
  }
}

}  // namespace Game::Shop

namespace Game::Shop {

void ShopGroupTab::ToggleAnimator(bool isActive) {
  if (parts_.animator == nullptr) return;
  // Only the first call goes through the instant Toggle; the animator's own tween handles every
  // later change.
  if (!animatorSet_) {
    parts_.animator->Toggle(isActive);
    animatorSet_ = true;
  } else if (isActive) {
    parts_.animator->Select();
  } else {
    parts_.animator->Unselect();
  }
}

}  // namespace Game::Shop
