#include "platform/ads/SimulatedPrimaryAdNetwork.h"

#include <algorithm>

#include "engine/async/AsyncRuntime.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"

namespace platform::ads {

namespace {
const engine::Logger log{"SimulatedAdNetwork"};
}

void SimulatedPrimaryAdNetwork::Initialize() {
  if (started_) return;
  started_ = true;
  auto& runtime = engine::AsyncRuntime::RequireCurrent();
  engine::ContinueAfter(runtime, settings_.initializationDelaySeconds, &runtime.Dispatcher(),
                        [weak = weak_from_this()] {
                          if (auto self = weak.lock()) self->CompleteInitialization();
                        });
}

IPrimaryAdNetwork::ListenerId SimulatedPrimaryAdNetwork::AddInitializedListener(InitializedListener listener) {
  listeners_.emplace_back(nextId_, std::move(listener));
  return nextId_++;
}

void SimulatedPrimaryAdNetwork::RemoveInitializedListener(ListenerId id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

ConsentFlowUserGeography SimulatedPrimaryAdNetwork::UserGeography() const {
  return initialized_ ? settings_.userGeography : ConsentFlowUserGeography::Unknown;
}

void SimulatedPrimaryAdNetwork::ShowConsentFlowForExistingUser(ConsentFlowCallback onDone) {
  if (!initialized_) {
    onDone("the ad network is not initialised");
    return;
  }
  hasUserConsent_ = settings_.consentFlowGrantsConsent;
  log.Info(std::string("Consent flow shown; consent ") + (hasUserConsent_ ? "given" : "refused"));
  onDone(std::nullopt);
}

void SimulatedPrimaryAdNetwork::CompleteInitialization() {
  initialized_ = true;
  log.Info("Initialized");
  const SdkConfiguration configuration{settings_.consentDialogState, settings_.userGeography};
  const auto listeners = listeners_;  // a listener may add or remove listeners
  for (const auto& [id, listener] : listeners) listener(configuration);
}

}  // namespace platform::ads
