#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "framework/Scripts/Flow/Command.h"
#include "framework/Shared/Gdpr/IUserConsentProvider.h"
#include "platform/ads/ISecondaryAdNetwork.h"

namespace Game::Gdpr {

// Passes the outcome of the consent step on: the second ad network gets consent, and the game's flag is set.
class ApplyConsentCommand final : public Corvath::Commands::Command {
 public:
  using Inject = engine::Constructor<std::shared_ptr<platform::ads::ISecondaryAdNetwork>, std::shared_ptr<IUserConsentProvider>>;
  ApplyConsentCommand(std::shared_ptr<platform::ads::ISecondaryAdNetwork> secondary, std::shared_ptr<IUserConsentProvider> consent)
      : secondary_(std::move(secondary)), consent_(std::move(consent)) {}

  engine::Task<void> Execute() override {
    secondary_->SetConsent(true);
    consent_->SetConsent();
    co_return;
  }

 private:
  std::shared_ptr<platform::ads::ISecondaryAdNetwork> secondary_;
  std::shared_ptr<IUserConsentProvider> consent_;
};

}  // namespace Game::Gdpr
