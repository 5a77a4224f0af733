/*
 * Listens for failed ad loads and turns those the configuration lists into warning signals.
 * Initialize hooks one callback per watched format into the network, and each callback leads to
 * OnLoadFailed. There a failure passes the enabled switch, then the code list, then, if
 * configured, the word list, and at most one signal is fired. The configuration is shared by
 * pointer and read anew on each failure.
 */
#include "ads/AdLoadChecker/ApplovinErrorsListener.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/configs/AutoConfigurableRegistry.h"

namespace Corvath::Ads {

namespace {

const std::string Tag = "[ApplovinErrorsListener]: ";

using engine::ContainsIgnoringCase;

}  // namespace

void ApplovinErrorsListener::Initialize() {
  engine::Log::Info(Tag + "Initialize.");
  // App-open is left out of this list, so its failures never reach OnLoadFailed.
  for (auto format : {platform::ads::AdFormat::Interstitial, platform::ads::AdFormat::Banner,
                      platform::ads::AdFormat::Rewarded, platform::ads::AdFormat::Mrec}) {
    platform::ads::AdEvents events;
    // The callback holds a bare pointer to this listener, so the listener must live as long as the
    // network may still call it.
    events.loadFailed = [this](const std::string& unitId, const platform::ads::AdError& error) {
      OnLoadFailed(unitId, error);
    };
    network_->AddAdListener(format, std::move(events));
  }
}

void ApplovinErrorsListener::OnLoadFailed(const std::string&, const platform::ads::AdError& error) {
  const auto& config = configs_->Main;
  if (!config.Enabled) return;
  const std::string codes =
      "MediatedNetworkErrorCode=" + std::to_string(error.mediatedNetworkErrorCode) + ", Code=" + error.codeName;
  const auto listed = [&config](int code) {
    return std::find(config.ListenedErrorsCodes.begin(), config.ListenedErrorsCodes.end(), code) !=
           config.ListenedErrorsCodes.end();
  };
  // Either code is enough: with 204 listed, a failure with own code 500 and mediated code 204
  // still counts.
  if (!listed(error.mediatedNetworkErrorCode) && !listed(error.code)) {
    engine::Log::Info(Tag + "Error code is not tracked: " + codes + ".");
    return;
  }
  const std::string tail =
      "MediatedNetworkErrorMessage=" + error.mediatedNetworkErrorMessage + ", Message=" + error.message + ".";
  // The word check narrows the code check and does not replace it, since an unlisted code has
  // already returned. With an empty word list nothing matches, so no signal is fired in this mode.
  if (config.CheckErrorMessage) {
    const bool matched = std::any_of(config.ListenedErrorMessageWords.begin(), config.ListenedErrorMessageWords.end(),
                                     [&error](const auto& word) {
                                       return ContainsIgnoringCase(error.message, word) ||
                                              ContainsIgnoringCase(error.mediatedNetworkErrorMessage, word);
                                     });
    if (!matched) return;
    engine::Log::Info(Tag + "Error MESSAGE is tracked: " + codes + "," + tail);
    signals_->Fire<CaughtListenedApplovinAdsErrorMessage>();
    // Returning here keeps the code signal from following the message signal for the same failure.
    return;
  }
  engine::Log::Info(Tag + "Error CODE is tracked: " + codes + "," + tail);
  signals_->Fire<CaughtListenedApplovinAdsErrorCode>();
}

}  // namespace Corvath::Ads

MORDANE_AUTO_CONFIGURABLE(ApplovinAdsErrorsListenerConfigs, Corvath::Ads::ApplovinAdsErrorsListenerConfigs)
