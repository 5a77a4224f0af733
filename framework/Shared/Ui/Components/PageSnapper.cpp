/*
 * Glides a horizontal scroll to whole pages and reports the page nearest to the view. Setup fixes
 * the page count and subscribes to the scroll; from then on each scroll change, by finger or by
 * glide, goes through NearestPage to ShowPage, which raises the event only for a new page.
 * Beginning a drag stops a running glide, and ending it picks the page for GoToPage.
 */
#include "framework/Shared/Ui/Components/PageSnapper.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/tweens/Tweens.h"

namespace Corvath::Ui {

engine::ScrollRect* PageSnapper::Scroll() const {
  if (engine::ScrollRect* scroll = scroll_.Get()) return scroll;
  return GetGameObject().GetComponent<engine::ScrollRect>();
}

void PageSnapper::Setup(int pageCount) {
  // At least one page, so the clamps to pageCount_ - 1 keep a valid range.
  pageCount_ = std::max(pageCount, 1);
  snap_.Kill();
  FollowScroll();
  if (engine::ScrollRect* scroll = Scroll()) {
    scroll->StopMovement();
    scroll->SetHorizontalNormalizedPosition(PagePosition(0));
  }
  ShowPage(0);
}

void PageSnapper::FollowScroll() {
  engine::ScrollRect* scroll = Scroll();
  // A second Setup keeps the listener it has; another would repeat the work on each change.
  if (scroll == nullptr || following_ != 0) return;
  following_ = scroll->OnValueChanged().AddListener([self = engine::MakeWeak(this)](engine::Vector2) {
    if (self) self->ShowPage(self->NearestPage());
  });
}

float PageSnapper::PagePosition(int page) const {
  // Three pages rest at 0, 0.5 and 1. A single page rests at 0, without dividing by zero.
  return pageCount_ > 1 ? static_cast<float>(page) / static_cast<float>(pageCount_ - 1) : 0.0f;
}

int PageSnapper::NearestPage() const {
  const engine::ScrollRect* scroll = Scroll();
  if (scroll == nullptr || pageCount_ <= 1) return 0;
  // With three pages a position of 0.7 gives 1.4, so page 1. The clamp covers positions beyond
  // either end.
  const float at = scroll->HorizontalNormalizedPosition() * static_cast<float>(pageCount_ - 1);
  return std::clamp(static_cast<int>(std::lround(at)), 0, pageCount_ - 1);
}

void PageSnapper::ShowPage(int page) {
  if (page == currentPage_) return;
  currentPage_ = page;
  onPageChanged_.Invoke(page);
}

void PageSnapper::GoToPage(int page) {
  engine::ScrollRect* scroll = Scroll();
  if (scroll == nullptr) return;
  const float target = PagePosition(std::clamp(page, 0, pageCount_ - 1));
  snap_.Kill();
  scroll->StopMovement();
  const float from = scroll->HorizontalNormalizedPosition();
  snap_ = engine::Tweens::Value(from, target, settings_.snapDuration,
                                [weak = engine::MakeWeak(scroll)](float at) {
                                  if (weak) weak->SetHorizontalNormalizedPosition(at);
                                })
              .SetEase(settings_.ease)
              .SetUpdate(true)
              .SetTarget(*this);
}

void PageSnapper::OnBeginDrag(engine::PointerEventData&) {
  snap_.Kill();
  dragStartPage_ = NearestPage();
}

void PageSnapper::OnEndDrag(engine::PointerEventData&) {
  const engine::ScrollRect* scroll = Scroll();
  if (scroll == nullptr || pageCount_ <= 1) return;
  int page = NearestPage();
  // Read before GoToPage stops the movement. The flick counts only if the drag itself has not
  // already changed the page, so it does not add a second turn.
  const float speed = scroll->Velocity().x;
  // Content moving left brings the next page into view.
  if (page == dragStartPage_ && std::fabs(speed) > settings_.flickSpeed) page += speed < 0 ? 1 : -1;
  GoToPage(page);
}

void PageSnapper::OnDestroy() {
  snap_.Kill();
  if (engine::ScrollRect* scroll = scroll_.Get(); scroll != nullptr && following_ != 0) {
    scroll->OnValueChanged().RemoveListener(following_);
  }
}

}  // namespace Corvath::Ui
