#pragma once

#include <functional>
#include <memory>

#include "engine/signals/SignalBus.h"
#include "framework/Shared/PlatformSpecific/Platform.h"
#include "framework/Shared/Ui/Window.h"

namespace VelloricGames::PlatformSpecific {

// The window that asks the player to rate the game. The game's own rate-us windows derive from it.
class RateUsWindow : public Corvath::Ui::Window {
 public:
  void Inject(std::shared_ptr<IReviewOpener> reviewOpener, std::shared_ptr<engine::SignalBus> signals) {
    reviewOpener_ = std::move(reviewOpener);
    signals_ = std::move(signals);
  }

  void PreloadReview() { reviewOpener_->PreloadReview(); }
  // The game counts as rated; the store's review opens.
  void RequestReview();
  // The same request as a call of its own: it needs only the review opener and the bus, so it may run after
  // the window has gone.
  std::function<void()> DetachedReviewRequest() const;

 private:
  std::shared_ptr<IReviewOpener> reviewOpener_;
  std::shared_ptr<engine::SignalBus> signals_;
};

}  // namespace VelloricGames::PlatformSpecific
