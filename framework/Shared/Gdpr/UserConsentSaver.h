#pragma once

#include <memory>
#include <optional>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "framework/Scripts/Utils/StoredPreference.h"
#include "framework/Shared/Gdpr/IUserConsentSaver.h"
#include "platform/ads/IPrimaryAdNetwork.h"

namespace Game::Gdpr {

class UserConsentSaver final : public IUserConsentSaver, public engine::IInitializable {
 public:
  static constexpr const char* Key = "GdprUserConsent";

  using Inject = engine::Constructor<std::shared_ptr<platform::ads::IPrimaryAdNetwork>>;
  explicit UserConsentSaver(std::shared_ptr<platform::ads::IPrimaryAdNetwork> adNetwork)
      : adNetwork_(std::move(adNetwork)) {}

  void Initialize() override { flag_.emplace(Key, false); }
  bool IsConsent() const override { return Flag().Value(); }
  void SaveConsent(bool tellAdNetwork) override;

 private:
  // Created on first use when asked before the container's initialisation.
  Corvath::Utils::StoredPreference<bool>& Flag() const;

  std::shared_ptr<platform::ads::IPrimaryAdNetwork> adNetwork_;
  mutable std::optional<Corvath::Utils::StoredPreference<bool>> flag_;
};

}  // namespace Game::Gdpr
