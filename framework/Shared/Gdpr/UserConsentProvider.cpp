/*
 * Answers region and consent questions from the first ad network and logs each answer. It also
 * sets consent by itself when that network starts and reports that no dialog applies.
 */
#include "framework/Shared/Gdpr/UserConsentProvider.h"

#include <string>

#include "engine/core/Log.h"

namespace Game::Gdpr {

namespace {
std::string BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

void UserConsentProvider::Initialize() {
  // The callback captures this, so Dispose must remove it before the provider goes away.
  listener_ = adNetwork_->AddInitializedListener(
      [this](const platform::ads::SdkConfiguration& configuration) { OnAdNetworkInitialized(configuration); });
}

void UserConsentProvider::Dispose() {
  if (listener_ != 0) adNetwork_->RemoveInitializedListener(listener_);
  // Clearing the id makes a second Dispose harmless.
  listener_ = 0;
}

bool UserConsentProvider::IsInGdprRegion() const {
  const bool inRegion = adNetwork_->UserGeography() == platform::ads::ConsentFlowUserGeography::Gdpr;
  engine::Log::Info("[Custom GDPR] IsInGdprRegion: " + BoolText(inRegion));
  return inRegion;
}

bool UserConsentProvider::HasNativeConsentSet() const {
  const bool consent = adNetwork_->HasUserConsent();
  engine::Log::Info("[Custom GDPR] HasNativeConsentSet: " + BoolText(consent));
  return consent;
}

void UserConsentProvider::OnAdNetworkInitialized(const platform::ads::SdkConfiguration& configuration) {
  engine::Log::Info("<color=yellow>Consent State</color>: " + engine::EnumToName(configuration.consentDialogState));
  // Other dialog states leave the flag alone, and consent then waits for an explicit SetConsent,
  // such as the one in ApplyConsentCommand.
  if (configuration.consentDialogState == platform::ads::ConsentDialogState::DoesNotApply) SetConsent();
}

}  // namespace Game::Gdpr
