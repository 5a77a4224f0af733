#pragma once

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/Shared/Views/Carousel/CarouselWindow.h"
#include "game/Shared/Views/Carousel/TransitionalCarouselButton.h"

namespace Game {

class ScreensCarousel;

// Fired each time the carousel is shown; switch commands waiting for it pick their page then.
struct CarouselOpened {
  ScreensCarousel* carousel = nullptr;
};

// The home window's pages side by side in a container that slides so the active page sits between the
// two bound markers, with a tab for each page. The pages are laid out side by side, each one screen wide,
// when the carousel wakes; the container then starts on the main page. Slides run on real time, as the
// rest of the shell's transitions do, so a slow frame rate cannot leave a page half way.
class ScreensCarousel final : public engine::Component {
 public:
  struct LinkedScreen {
    engine::WeakRef<CarouselWindow> window;
    engine::WeakRef<TransitionalCarouselButton> button;
  };

  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
  void SetScreensContainer(engine::RectTransform* container) { container_ = engine::MakeWeak(container); }
  void SetBounds(engine::RectTransform* left, engine::RectTransform* right);
  void AddLinkedScreen(CarouselWindow* window, TransitionalCarouselButton* button);
  void SetMainScreenIndex(int index) { mainScreenIndex_ = index; }
  void SetScreenChange(float seconds, engine::Ease ease);

  int MainScreenIndex() const { return mainScreenIndex_; }
  int ScreenCount() const { return static_cast<int>(linked_.size()); }
  CarouselWindow* ActiveScreen() const { return active_.Get(); }
  // -1 means the middle page: half the count rounded up.
  static int ResolveMainIndex(int index, int count) { return index == -1 ? count / 2 + count % 2 : index; }

  // Slides to the page at `index` and updates the tabs; an index outside the pages is logged and ignored.
  void SwitchToScreen(int index);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void LayOutPages();
  void NotifyScreens();
  void UpdateButtons();
  void SetTabsInteractable(bool interactable);
  float MiddleX() const;

  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::WeakRef<engine::RectTransform> container_;
  engine::WeakRef<engine::RectTransform> leftBound_;
  engine::WeakRef<engine::RectTransform> rightBound_;
  std::vector<LinkedScreen> linked_;
  int mainScreenIndex_ = -1;
  float screenChangeDuration_ = 1;
  engine::Ease screenChangeEase_ = engine::Ease::InOutQuad;
  engine::WeakRef<CarouselWindow> active_;
  engine::Tween movement_;
  engine::Subscription lock_;
  engine::Subscription unlock_;
};

}  // namespace Game
