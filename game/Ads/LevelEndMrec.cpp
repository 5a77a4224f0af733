/*
 * Asks the show command whether a window may carry the ad and keeps the count of windows since the
 * last one.
 */
#include "game/Ads/LevelEndMrec.h"

namespace Game::Ads {

bool LevelEndMrec::CountWindow(const std::string& windowName) {
  // The number includes this window: after two without the ad it asks with 3.
  const int number = counter_->MrecWindowNumber() + 1;
  const bool carries = showMrec_->CanShowMrec(windowName, BarActive(), number);
  counter_->SetMrecWindowNumber(carries ? 0 : number);
  return carries;
}

bool LevelEndMrec::AllowsGiftBoxWindow() const {
  return showMrec_->CanShowMrec("GiftBoxWindow", BarActive(), AnyWindowNumber);
}

bool LevelEndMrec::AllowsLevelFailedWindow() const {
  return showMrec_->CanShowMrec("LevelFailedWindow", false, AnyWindowNumber);
}

}  // namespace Game::Ads
