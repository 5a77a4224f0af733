/*
 * Writes the consent flag once; later saves return early, so only the first one can tell the ad
 * network.
 */
#include "framework/Shared/Gdpr/UserConsentSaver.h"

namespace Game::Gdpr {

void UserConsentSaver::SaveConsent(bool tellAdNetwork) {
  if (Flag().Value()) return;
  Flag().SetValue(true);
  if (tellAdNetwork) adNetwork_->SetHasUserConsent(true);
}

Corvath::Utils::StoredPreference<bool>& UserConsentSaver::Flag() const {
  if (!flag_) flag_.emplace(Key, false);
  return *flag_;
}

}  // namespace Game::Gdpr
