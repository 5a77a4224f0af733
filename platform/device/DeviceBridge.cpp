/*
 * Answers device requests locally: identifiers come from the preferences store, and opened
 * addresses go to a list guarded by a mutex.
 */
#include "platform/device/DeviceBridge.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "platform/device/Guid.h"

namespace platform {

std::string IdentifierPrefix(const std::string& identifier) {
  constexpr std::size_t Shown = 6;
  if (identifier.empty()) return "(none)";
  // Shows at most half: 36 characters give 6, "abcd" gives "ab...", and a single character gives
  // only "...".
  return identifier.substr(0, std::min(Shown, identifier.size() / 2)) + "...";
}

std::string DeviceBridge::StoredIdentifier(std::string_view key) {
  std::string id = preferences_.GetString(std::string(key), "");
  // An empty stored value counts as missing and is replaced.
  if (id.empty()) {
    id = NewGuid();
    preferences_.SetString(std::string(key), id);
  }
  return id;
}

void DeviceBridge::RequestAppSetId(std::function<void(const std::string& id)> onSuccess,
                                   std::function<void(const std::string& error)>) {
  // Runs before the request returns, on the caller's thread; the failure callback is never used.
  onSuccess(StoredIdentifier(AppSetIdKey));
}

void DeviceBridge::RequestAdvertisingId(AdvertisingIdCallback callback) {
  callback(StoredIdentifier(AdvertisingIdKey), false, "");
}

std::optional<std::string> DeviceBridge::SystemSetting(const std::string&) { return std::nullopt; }

void DeviceBridge::OpenUrl(const std::string& url) {
  {
    std::lock_guard lock(mutex_);
    openedUrls_.push_back(url);
  }
  engine::Log::Info("[DeviceBridge] open " + url);
}

std::vector<std::string> DeviceBridge::OpenedUrls() const {
  std::lock_guard lock(mutex_);
  return openedUrls_;
}

}  // namespace platform
