#include "framework/Shared/Gdpr/TryShowGdprCommand.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "framework/Shared/Gdpr/GdprSignals.h"

namespace Game::Gdpr {

namespace {

// Outlives the command: the sequence has moved on by the time it fires.
engine::Task<void> CompleteAfterWait(std::shared_ptr<engine::SignalBus> signals) {
  co_await engine::Delay(TryShowGdprCommand::WaitSeconds);
  engine::Log::Info("[Custom GDPR] Call ConsentFlowCompleted.");
  signals->Fire<ConsentFlowCompleted>();
}

}  // namespace

void TryShowGdprCommand::Perform() {
  engine::Log::Info("[Custom GDPR] TryShowGdprCommand.");
  if (adNetwork_->IsInitialized()) {
    engine::Log::Info("[Custom GDPR] MaxSdk.IsInitialized.");
    CompleteAfterWait(signals_);
    return;
  }
  engine::Log::Info("[Custom GDPR] MaxSdk.Is not Initialized.");
  // One step per process: the network initialises once, so the listener is simply left in place.
  adNetwork_->AddInitializedListener([signals = signals_](const platform::ads::SdkConfiguration&) {
    engine::Log::Info("[Custom GDPR] OnSdkInitializedEvent");
    CompleteAfterWait(signals);
  });
}

}  // namespace Game::Gdpr
