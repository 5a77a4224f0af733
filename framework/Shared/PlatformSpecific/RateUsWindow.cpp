#include "framework/Shared/PlatformSpecific/RateUsWindow.h"

#include "framework/Shared/PlatformSpecific/SessionShowingProvider.h"

namespace VelloricGames::PlatformSpecific {

void RateUsWindow::RequestReview() {
  signals_->Fire<GameRated>();
  reviewOpener_->RequestReview();
}

}  // namespace VelloricGames::PlatformSpecific
