/*
 * Subscribes to the quit event in Initialize and drops the subscription in Dispose.
 */
#include "framework/Game/Flow/CustomCrashReporterController.h"

namespace Game::Flow {

void CustomCrashReporterController::Initialize() {
  // The handler owns a share of the reporter and does not capture this.
  subscription_ = events_->SubscribeApplicationQuitting([reporter = reporter_] { reporter->SetExceptionCapture(false); });
}

void CustomCrashReporterController::Dispose() {
  if (subscription_ != 0) events_->UnsubscribeApplicationQuitting(subscription_);
  // Zero means no subscription, so a second Dispose does nothing.
  subscription_ = 0;
}

}  // namespace Game::Flow
