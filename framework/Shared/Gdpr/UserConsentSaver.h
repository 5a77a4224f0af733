#pragma once

#include <memory>
#include <optional>

#include "engine/di/Injection.h"
#include "framework/Scripts/Utils/StoredPreference.h"
#include "framework/Shared/Gdpr/IUserConsentSaver.h"
#include "platform/ads/IPrimaryAdNetwork.h"

namespace Game::Gdpr {

class UserConsentSaver final : public IUserConsentSaver {
 public:
  static constexpr const char* Key = "GdprUserConsent";

  using Inject = engine::Constructor<std::shared_ptr<platform::ads::IPrimaryAdNetwork>>;
  explicit UserConsentSaver(std::shared_ptr<platform::ads::IPrimaryAdNetwork> adNetwork)
      : adNetwork_(std::move(adNetwork)) {}

  bool IsConsent() const override { return Flag().Value(); }
  void SaveConsent(bool tellAdNetwork) override;

 private:
  // Created on first use, so that the module installs before the run's preferences store is in scope.
  Corvath::Utils::StoredPreference<bool>& Flag() const;

  std::shared_ptr<platform::ads::IPrimaryAdNetwork> adNetwork_;
  mutable std::optional<Corvath::Utils::StoredPreference<bool>> flag_;
};

}  // namespace Game::Gdpr
