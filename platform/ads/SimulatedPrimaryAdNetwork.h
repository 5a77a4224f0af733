#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/ads/IPrimaryAdNetwork.h"
#include "platform/ads/PrimaryAdNetworkSettings.h"

namespace platform::ads {

// A desktop stand-in for the first ad network: it reports itself initialised, on the main thread, after the
// delay its settings give, and answers the consent questions from them. Create it with std::make_shared.
class SimulatedPrimaryAdNetwork final : public IPrimaryAdNetwork,
                                        public std::enable_shared_from_this<SimulatedPrimaryAdNetwork> {
 public:
  explicit SimulatedPrimaryAdNetwork(PrimaryAdNetworkSettings settings) : settings_(std::move(settings)) {}

  // Needs the engine's async runtime; a second call does nothing.
  void Initialize() override;
  bool IsInitialized() const override { return initialized_; }
  ListenerId AddInitializedListener(InitializedListener listener) override;
  void RemoveInitializedListener(ListenerId id) override;

  ConsentFlowUserGeography UserGeography() const override;
  bool HasUserConsent() const override { return hasUserConsent_; }
  void SetHasUserConsent(bool consent) override { hasUserConsent_ = consent; }
  void ShowConsentFlowForExistingUser(ConsentFlowCallback onDone) override;

 private:
  void CompleteInitialization();

  PrimaryAdNetworkSettings settings_;
  bool started_ = false;
  bool initialized_ = false;
  bool hasUserConsent_ = false;
  std::vector<std::pair<ListenerId, InitializedListener>> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace platform::ads
