/*
 * Locks the sequence, waits for the first ad network if needed, then unlocks after the extra
 * delay.
 */
#include "framework/Shared/Gdpr/WaitForNativeGDPRCommand.h"

#include "engine/async/Awaiters.h"

namespace Game::Gdpr {

namespace {

// Holds the command weakly, so a command destroyed during the delay is skipped, not unlocked.
engine::Task<void> UnlockAfterWait(std::weak_ptr<WaitForNativeGDPRCommand> command) {
  co_await engine::Delay(WaitForNativeGDPRCommand::ExtraWaitSeconds);
  if (auto alive = command.lock()) alive->Unlock();
}

}  // namespace

WaitForNativeGDPRCommand::~WaitForNativeGDPRCommand() {
  // The id stays 0 when the network was already initialised, as no listener was added then.
  if (listener_ != 0) adNetwork_->RemoveInitializedListener(listener_);
}

void WaitForNativeGDPRCommand::Perform() {
  Lock();
  if (adNetwork_->IsInitialized()) {
    UnlockAfterWait(weak_from_this());
    return;
  }
  listener_ = adNetwork_->AddInitializedListener(
      [weak = weak_from_this()](const platform::ads::SdkConfiguration&) { UnlockAfterWait(weak); });
}

}  // namespace Game::Gdpr
