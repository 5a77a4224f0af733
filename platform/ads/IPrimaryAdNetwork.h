#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/ads/AdNetworkConsent.h"

namespace platform::ads {

// The first ad-mediation service: initialisation and the user's consent.
class IPrimaryAdNetwork {
 public:
  using InitializedListener = std::function<void(const SdkConfiguration&)>;
  using ListenerId = std::uint64_t;
  // The consent flow's error message, or nullopt when it was shown.
  using ConsentFlowCallback = std::function<void(const std::optional<std::string>& error)>;

  virtual ~IPrimaryAdNetwork() = default;

  // Starts the service; the initialised listeners are called on the main thread once it is ready.
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual ListenerId AddInitializedListener(InitializedListener listener) = 0;
  virtual void RemoveInitializedListener(ListenerId id) = 0;

  // Unknown until the service has initialised.
  virtual ConsentFlowUserGeography UserGeography() const = 0;
  virtual bool HasUserConsent() const = 0;
  virtual void SetHasUserConsent(bool consent) = 0;
  // The consent flow for a user who has already been asked.
  virtual void ShowConsentFlowForExistingUser(ConsentFlowCallback onDone) = 0;
};

}  // namespace platform::ads
