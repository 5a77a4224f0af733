/*
 * Joins the game's stored consent flag, kept by the saver, with what the first ad network knows
 * about the user's region and answer. The container calls Initialize to start listening and
 * Dispose to stop.
 */
#pragma once

#include <memory>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "framework/Shared/Gdpr/IUserConsentProvider.h"
#include "framework/Shared/Gdpr/IUserConsentSaver.h"
#include "platform/ads/IPrimaryAdNetwork.h"

namespace Game::Gdpr {

class UserConsentProvider final : public IUserConsentProvider, public engine::IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<IUserConsentSaver>, std::shared_ptr<platform::ads::IPrimaryAdNetwork>>;
  UserConsentProvider(std::shared_ptr<IUserConsentSaver> saver, std::shared_ptr<platform::ads::IPrimaryAdNetwork> adNetwork)
      : saver_(std::move(saver)), adNetwork_(std::move(adNetwork)) {}

  // Listens for the first ad network's initialisation: where no consent dialog applies, consent is set.
  void Initialize() override;
  void Dispose() override;

  // The game's own flag, which can differ from HasNativeConsentSet: inside the region it may be
  // true while the network still reports no consent.
  bool IsConsent() const override { return saver_->IsConsent(); }
  // Geography Gdpr gives SaveConsent(false), so just the game's flag is set; another geography
  // gives SaveConsent(true), and the network is told too.
  void SetConsent() override { saver_->SaveConsent(!IsInGdprRegion()); }
  bool HasNativeGDPR() const override { return IsInGdprRegion(); }
  bool IsInGdprRegion() const override;
  bool HasNativeConsentSet() const override;

 private:
  void OnAdNetworkInitialized(const platform::ads::SdkConfiguration& configuration);

  std::shared_ptr<IUserConsentSaver> saver_;
  std::shared_ptr<platform::ads::IPrimaryAdNetwork> adNetwork_;
  platform::ads::IPrimaryAdNetwork::ListenerId listener_ = 0;
};

}  // namespace Game::Gdpr
