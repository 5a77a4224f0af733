#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PreferencesStore.h"

namespace platform {

// What the game asks of the phone's platform: its advertising-related identifiers, a system setting by
// name, and opening an address outside the game.
class IDeviceBridge {
 public:
  using AdvertisingIdCallback = std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;

  virtual ~IDeviceBridge() = default;
  // Exactly one of the callbacks is called, maybe later and on another thread.
  virtual void RequestAppSetId(std::function<void(const std::string& id)> onSuccess,
                               std::function<void(const std::string& error)> onFailure) = 0;
  // Answers through the callback only, maybe later and on another thread, maybe never.
  virtual void RequestAdvertisingId(AdvertisingIdCallback callback) = 0;
  // None when the setting does not exist.
  virtual std::optional<std::string> SystemSetting(const std::string& name) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
};

// The desktop stand-in: identifiers made once and kept in the preferences store, no system settings, and
// addresses recorded and logged rather than handed to another program.
class DeviceBridge final : public IDeviceBridge {
 public:
  static constexpr std::string_view AppSetIdKey = "platform.device.app_set_id";
  static constexpr std::string_view AdvertisingIdKey = "platform.device.advertising_id";

  explicit DeviceBridge(engine::PreferencesStore& preferences) : preferences_(preferences) {}

  void RequestAppSetId(std::function<void(const std::string& id)> onSuccess,
                       std::function<void(const std::string& error)> onFailure) override;
  void RequestAdvertisingId(AdvertisingIdCallback callback) override;
  std::optional<std::string> SystemSetting(const std::string& name) override;
  void OpenUrl(const std::string& url) override;

  std::vector<std::string> OpenedUrls() const;

 private:
  std::string StoredIdentifier(std::string_view key);

  engine::PreferencesStore& preferences_;
  mutable std::mutex mutex_;
  std::vector<std::string> openedUrls_;
};

// The first characters of an identifier, enough to tell two apart in a log without giving either away.
std::string IdentifierPrefix(const std::string& identifier);

}  // namespace platform
