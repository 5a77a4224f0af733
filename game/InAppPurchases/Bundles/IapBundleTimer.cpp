/*
 * Runs the time limit of one bundle as a routine on unscaled time and hands the product to the
 * ended handler when the wait is over. Starting again replaces a count-down still in progress.
 */
#include "game/InAppPurchases/Bundles/IapBundleTimer.h"

#include "engine/loop/Time.h"
#include "game/InAppPurchases/InAppItems/IapBundleProduct.h"

namespace Game::InAppPurchases {

IapBundleTimer::IapBundleTimer(std::shared_ptr<IapBundleProduct> product,
                               std::shared_ptr<Corvath::Utils::IRoutineProvider> routines)
    : product_(std::move(product)), routines_(std::move(routines)), trackedId_(product_->Id()) {}

IapBundleTimer::~IapBundleTimer() {
  *alive_ = false;
  StopTimer();
}

void IapBundleTimer::StartTimer(float seconds) {
  StopTimer();
  duration_ = seconds;
  startMoment_ = engine::Time::UnscaledTime();
  routine_ = routines_->StartRoutine(CountDown(seconds));
}

engine::Routine IapBundleTimer::CountDown(float seconds) {
  // The shared flag outlives the timer, so a routine resumed after destruction sees false and
  // leaves before touching a member.
  const std::shared_ptr<bool> alive = alive_;
  co_yield engine::WaitForSecondsRealtime{seconds};
  if (!*alive) co_return;
  routine_.reset();
  // The handler may dispose of this timer: keep what it needs.
  const auto product = product_;
  if (const EndedHandler ended = ended_) ended(*product);
}

void IapBundleTimer::StopTimer() {
  if (!routine_) return;
  routines_->StopRoutine(*routine_);
  routine_.reset();
}

void IapBundleTimer::Dispose() {
  ended_ = nullptr;
  StopTimer();
}

int IapBundleTimer::SecondsLeft() const {
  // Computed on demand and cut toward zero: 90 seconds started at 10.0 give 74 at 25.5.
  return static_cast<int>(duration_ - (engine::Time::UnscaledTime() - startMoment_));
}

}  // namespace Game::InAppPurchases
