/*
 * Slides a container of pages until the chosen one is midway between two bounds, and keeps the
 * tabs in step. Awake hooks up the tabs and lays out the pages, so the links must be made before
 * it runs; Start then marks the main page active and queues a switch to it. Tab taps and outside
 * callers both go through SwitchToScreen. The active page changes when a slide begins, but the
 * page and tab events wait for its end.
 */
#include "game/Shared/Views/Carousel/ScreensCarousel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "framework/AsyncTools/AsyncTools.h"
#include "game/Shared/ShellSignals.h"

namespace Game {
namespace {

// The carousel may be destroyed during the wait, so it is held weakly and looked up again
// afterwards.
engine::Task<void> StartOnMainScreen(engine::WeakRef<ScreensCarousel> carousel) {
  co_await Corvath::Utils::AsyncTools::GetAwaiter(0.0f);
  if (ScreensCarousel* self = carousel.Get()) self->SwitchToScreen(self->MainScreenIndex());
}

}  // namespace

void ScreensCarousel::SetBounds(engine::RectTransform* left, engine::RectTransform* right) {
  leftBound_ = engine::MakeWeak(left);
  rightBound_ = engine::MakeWeak(right);
}

void ScreensCarousel::AddLinkedScreen(CarouselWindow* window, TransitionalCarouselButton* button) {
  linked_.push_back({engine::MakeWeak(window), engine::MakeWeak(button)});
}

void ScreensCarousel::SetScreenChange(float seconds, engine::Ease ease) {
  screenChangeDuration_ = seconds;
  screenChangeEase_ = ease;
}

void ScreensCarousel::Awake() {
  // Needs the final page count: with three pages, -1 becomes 3 / 2 + 3 % 2 = 2. The stored index
  // is replaced, so later readers see the resolved one.
  mainScreenIndex_ = ResolveMainIndex(mainScreenIndex_, ScreenCount());
  for (int index = 0; index < ScreenCount(); ++index) {
    TransitionalCarouselButton* tab = linked_[index].button.Get();
    if (tab == nullptr || tab->GetButton() == nullptr) continue;
    tab->GetButton()->OnClick().AddListener([self = engine::MakeWeak(this), index] {
      if (self) self->SwitchToScreen(index);
    });
  }
  LayOutPages();
}

// Page i sits i page widths right of the first; the container starts with the main page in the middle.
void ScreensCarousel::LayOutPages() {
  engine::RectTransform* container = container_.Get();
  if (container == nullptr) return;
  float width = 0;
  for (int index = 0; index < ScreenCount(); ++index) {
    CarouselWindow* page = linked_[index].window.Get();
    if (page == nullptr) continue;
    // The page may not have woken yet, and its width is only right once fitted. With a width of
    // 966, the pages go to 0, 966 and 1932.
    page->FitToScreen();
    width = page->WidthInCanvas();
    auto* rect = dynamic_cast<engine::RectTransform*>(&page->GetTransform());
    if (rect != nullptr) rect->SetAnchoredPosition({width * static_cast<float>(index), rect->AnchoredPosition().y});
  }
  if (mainScreenIndex_ < 0 || mainScreenIndex_ >= ScreenCount() || !linked_[mainScreenIndex_].window) return;
  engine::Vector3 position = container->Position();
  // Shifts by the gap between the middle and the main page, which works wherever the container's
  // own origin lies. With the middle at 540 and the page at 2700, the container moves by -2160.
  position.x += MiddleX() - linked_[mainScreenIndex_].window->GetTransform().Position().x;
  container->SetPosition(position);
}

void ScreensCarousel::OnEnable() {
  UpdateButtons();
  if (signalBus_) signalBus_->Fire(CarouselOpened{this});
}

void ScreensCarousel::Start() {
  // Set ahead of the queued switch so that UpdateButtons below can already light the main tab.
  if (mainScreenIndex_ >= 0 && mainScreenIndex_ < ScreenCount()) active_ = linked_[mainScreenIndex_].window;
  StartOnMainScreen(engine::MakeWeak(this));
  UpdateButtons();
  if (!signalBus_) return;
  // Held until OnDestroy rather than dropped on disable, so a lock or unlock fired while the
  // carousel is hidden still reaches the tabs.
  lock_ = signalBus_->Subscribe<LockScreensCarousel>([this] { SetTabsInteractable(false); });
  unlock_ = signalBus_->Subscribe<UnlockScreensCarousel>([this] { SetTabsInteractable(true); });
}

void ScreensCarousel::OnDestroy() {
  lock_.Reset();
  unlock_.Reset();
  movement_.Kill();
}

float ScreensCarousel::MiddleX() const {
  const engine::RectTransform* left = leftBound_.Get();
  const engine::RectTransform* right = rightBound_.Get();
  // With a bound missing, the carousel's own x serves as the middle.
  if (left == nullptr || right == nullptr) return GetTransform().Position().x;
  return (left->Position().x + right->Position().x) / 2;
}

void ScreensCarousel::SwitchToScreen(int index) {
  if (index < 0 || index >= ScreenCount() || !linked_[index].window) {
    engine::Log::Warning("[ScreensCarousel] There is no screen " + std::to_string(index) + " among " +
                         std::to_string(ScreenCount()) + ".");
    return;
  }
  if (signalBus_) signalBus_->Fire<SwitchToScreenSignal>();
  active_ = linked_[index].window;
  // Stopped before the container's position is read, so the new slide starts where the old one got
  // to. The old slide's completion does not run, so its page is not announced.
  movement_.Kill();
  if (engine::RectTransform* container = container_.Get()) {
    engine::Vector3 target = container->Position();
    target.x += MiddleX() - active_->GetTransform().Position().x;
    movement_ = engine::TransformTweens::Move(*container, target, screenChangeDuration_)
                    .SetEase(screenChangeEase_)
                    .SetUpdate(true)
                    .OnComplete([self = engine::MakeWeak(this)] {
                      if (self) self->NotifyScreens();
                    });
  }
  UpdateButtons();
}

// Runs through all the links, not just the two that changed, so a page that was already inactive
// hears OnDeactivate again.
void ScreensCarousel::NotifyScreens() {
  for (const LinkedScreen& pair : linked_) {
    CarouselWindow* page = pair.window.Get();
    TransitionalCarouselButton* tab = pair.button.Get();
    const bool active = page != nullptr && page == active_.Get();
    if (page != nullptr) (active ? page->OnActivate() : page->OnDeactivate()).Invoke();
    if (tab != nullptr) (active ? tab->OnActivate() : tab->OnDeactivate()).Invoke();
  }
}

void ScreensCarousel::UpdateButtons() {
  for (const LinkedScreen& pair : linked_) {
    if (TransitionalCarouselButton* tab = pair.button.Get()) {
      // The first check keeps a destroyed page from matching an empty `active_`, since both would
      // give null.
      tab->SetNormalizedValue(pair.window && pair.window.Get() == active_.Get() ? 1.0f : 0.0f);
    }
  }
}

// This affects taps only; SwitchToScreen called from code still works while the tabs are locked.
void ScreensCarousel::SetTabsInteractable(bool interactable) {
  for (const LinkedScreen& pair : linked_) {
    if (pair.button && pair.button->GetButton() != nullptr) pair.button->GetButton()->SetEnabled(interactable);
  }
}

}  // namespace Game
