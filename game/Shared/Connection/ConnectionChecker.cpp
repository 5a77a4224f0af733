/*
 * Turns a CheckConnection signal into a routine that waits for a reachability verdict and ends by
 * firing one of two signals. The signal path and callers of CheckConnectionRoutine share Check,
 * and both of its ways out go through Finish.
 */
#include "game/Shared/Connection/ConnectionChecker.h"

#include "engine/core/Log.h"
#include "game/Shared/Connection/ReachabilityStatusName.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void ConnectionChecker::Initialize() {
  subscription_ = signalBus_->Subscribe<Game::CheckConnection>([this] { CheckConnection(); });
}

void ConnectionChecker::CheckConnection() {
  // Two pending checks would each reach Finish and fire the next step twice.
  if (checkRoutine_.IsValid()) routines_->StopRoutine(checkRoutine_);
  checkRoutine_ = routines_->StartRoutine(Check(nullptr));
}

engine::Routine ConnectionChecker::CheckConnectionRoutine(std::function<void(bool)> onCompleted) {
  return Check(std::move(onCompleted));
}

engine::Routine ConnectionChecker::Check(std::function<void(bool)> onCompleted) {
  if (!configs_->CheckConnectionConfig.ShouldCheckConnection) {
    Finish(true, onCompleted);
    co_return;
  }
  verifier_->ForceReverification();
  while (verifier_->Status() == platform::ReachabilityStatus::PendingVerification) co_yield nullptr;
  const platform::ReachabilityStatus status = verifier_->Status();
  engine::Log::Warning(StatusName(status));
  // NetVerified alone counts as online; Offline, Error and Mismatch lead to the connection window
  // as well.
  Finish(status == platform::ReachabilityStatus::NetVerified, onCompleted);
}

void ConnectionChecker::Finish(bool hasConnection, const std::function<void(bool)>& onCompleted) {
  if (hasConnection) {
    signalBus_->Fire<CheckPrivateDnsInPlayer>();
  } else {
    signalBus_->Fire<ShowCheckConnectionWindow>();
  }
  if (onCompleted) onCompleted(hasConnection);
}

}  // namespace Game
