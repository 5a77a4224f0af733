#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/di/Injection.h"
#include "framework/device/AdvertisingIdHelper.h"
#include "framework/device/ResettableDeviceId.h"
#include "framework/Shared/PlatformSpecific/Platform.h"
#include "game/SignupRewardSystem/SignUpSettings.h"
#include "platform/device/DeviceBridge.h"
#include "platform/device/IUrlOpener.h"
#include "platform/http/HttpClient.h"

namespace Game {

// What the token issuer is told about the player.
struct SignupTokenRequest {
  std::string userId;
  std::string deviceId;
  Corvath::Device::IdType deviceIdType = Corvath::Device::IdType::Editor;
  std::string bundleId;
  std::int32_t platform = 0;
  bool isDev = false;
};

// The partner's three addresses: the token issuer answers a click id for the player, the sign-up page is
// opened with it in the browser, and the checker tells whether that click id has signed up (status 200).
// Each request is limited to `RequestTimeLimitSeconds`; no answer counts as a failure.
class SignupPartner {
 public:
  static constexpr double RequestTimeLimitSeconds = 10;
  // The most characters a click id may have.
  static constexpr std::size_t MaxClickIdLength = 128;

  using Inject = engine::Constructor<std::shared_ptr<platform::HttpClient>, std::shared_ptr<SignUpSettings>,
                                     std::shared_ptr<platform::device::IUrlOpener>>;
  SignupPartner(std::shared_ptr<platform::HttpClient> http, std::shared_ptr<SignUpSettings> settings,
                std::shared_ptr<platform::device::IUrlOpener> urls)
      : http_(std::move(http)), settings_(std::move(settings)), urls_(std::move(urls)) {}

  // {"ver":1,"user_id":…,"device_id":…,"device_id_type":…,"bundle_id":…,"platform":…,"is_dev":…}
  static std::string TokenBody(const SignupTokenRequest& request);
  // The click id comes from outside: only a short token of letters, digits, "-", "_" and "." is taken.
  static bool IsAcceptableClickId(const std::string& clickId);

  // The click id the token issuer answers, or none when the request fails or the answer is no click id.
  engine::Task<std::optional<std::string>> PostUserDataAsync(SignupTokenRequest request) const;
  // The checker's status for the click id; 0 when no answer came.
  engine::Task<long> CheckAsync(std::string clickId) const;
  void OpenSignUpPage(const std::string& clickId) const;

  std::string SignUpPageUrl(const std::string& clickId) const;
  std::string CheckUrl(const std::string& clickId) const;

 private:
  std::shared_ptr<platform::HttpClient> http_;
  std::shared_ptr<SignUpSettings> settings_;
  std::shared_ptr<platform::device::IUrlOpener> urls_;
};

// Gathers the player's identifiers for the token request: the device identity, the advertising or app-set
// identifier, the package identifier and the platform (0 here: the desktop is neither store's platform).
class SignupTokenRequestSource {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Device::ResettableDeviceId>,
                                     std::shared_ptr<platform::IDeviceBridge>,
                                     std::shared_ptr<VelloricGames::PlatformSpecific::PlatformSettings>>;
  SignupTokenRequestSource(std::shared_ptr<Corvath::Device::ResettableDeviceId> deviceId,
                           std::shared_ptr<platform::IDeviceBridge> bridge,
                           std::shared_ptr<VelloricGames::PlatformSpecific::PlatformSettings> platform)
      : deviceId_(std::move(deviceId)), bridge_(std::move(bridge)), platform_(std::move(platform)) {}

  engine::Task<SignupTokenRequest> Gather() const;

 private:
  std::shared_ptr<Corvath::Device::ResettableDeviceId> deviceId_;
  std::shared_ptr<platform::IDeviceBridge> bridge_;
  std::shared_ptr<VelloricGames::PlatformSpecific::PlatformSettings> platform_;
};

// Asks the checker up to ten times a second apart whether the click id has signed up, logging each status.
// One check runs at a time: a start while one runs does nothing and answers `Busy`.
class SignupReturnCheck {
 public:
  enum class Outcome { Confirmed, NotConfirmed, Busy };
  static constexpr int Attempts = 10;
  static constexpr double PauseSeconds = 1;

  using Inject = engine::Constructor<std::shared_ptr<SignupPartner>>;
  explicit SignupReturnCheck(std::shared_ptr<SignupPartner> partner) : partner_(std::move(partner)) {}

  engine::Task<Outcome> Poll(std::string clickId);
  bool IsRunning() const { return running_; }

 private:
  std::shared_ptr<SignupPartner> partner_;
  bool running_ = false;
};

}  // namespace Game
