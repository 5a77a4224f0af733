#pragma once

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEvent.h"

namespace Corvath::Ui {

// Rests a horizontal scroll on whole pages: its content holds `PageCount()` pages of the viewport's width.
// Released, the scroll glides to the nearest page; a flick faster than `flickSpeed` turns at least one page
// in its direction. `OnPageChanged` tells the page nearest to the view while it moves. Sits on the scroll's
// own object, beside the ScrollRect it drives.
class PageSnapper final : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
 public:
  struct Settings {
    float snapDuration = 0.25f;
    engine::Ease ease = engine::Ease::OutCubic;
    float flickSpeed = 600;  // content units per second
  };
  void SetScroll(engine::ScrollRect* scroll) { scroll_ = engine::MakeWeak(scroll); }
  void SetSettings(const Settings& settings) { settings_ = settings; }

  // Takes the page count and rests on the first page.
  void Setup(int pageCount);
  int PageCount() const { return pageCount_; }
  int CurrentPage() const { return currentPage_; }
  // Glides to `page` (clamped to the pages there are).
  void GoToPage(int page);
  bool IsSnapping() const { return snap_.IsActive(); }
  engine::UiEvent<int>& OnPageChanged() { return onPageChanged_; }

  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;

 protected:
  void OnDisable() override { snap_.Kill(); }
  void OnDestroy() override;

 private:
  engine::ScrollRect* Scroll() const;
  float PagePosition(int page) const;
  int NearestPage() const;
  void FollowScroll();
  void ShowPage(int page);

  engine::WeakRef<engine::ScrollRect> scroll_;
  Settings settings_;
  int pageCount_ = 1;
  int currentPage_ = 0;
  int dragStartPage_ = 0;
  engine::Tween snap_;
  engine::UiEvent<int> onPageChanged_;
  engine::UiEvent<engine::Vector2>::ListenerId following_ = 0;
};

}  // namespace Corvath::Ui
