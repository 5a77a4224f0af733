/*
 * Announces the rating on the signal bus and then asks for the review, through a call that holds
 * its own references to both services.
 */
#include "framework/Shared/PlatformSpecific/RateUsWindow.h"

#include "framework/Shared/PlatformSpecific/SessionShowingProvider.h"

namespace VelloricGames::PlatformSpecific {

void RateUsWindow::RequestReview() { DetachedReviewRequest()(); }

std::function<void()> RateUsWindow::DetachedReviewRequest() const {
  return [opener = reviewOpener_, signals = signals_] {
    signals->Fire<GameRated>();
    opener->RequestReview();
  };
}

}  // namespace VelloricGames::PlatformSpecific
