#include "framework/device/ResettableDeviceId.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "platform/device/DeviceBridge.h"
#include "platform/device/Guid.h"

namespace Corvath::Device {
namespace {

bool NeedsNew(const std::string& stored) {
  const bool blank = std::all_of(stored.begin(), stored.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  return blank || stored.front() == '!';
}

}  // namespace

const std::string& ResettableDeviceId::Value() {
  if (value_.empty()) creator_->CreateOrLoad();
  return value_;
}

std::string DeviceIdCreator::NewIdentifier() {
  std::string digits = platform::NewGuid();
  std::erase(digits, '-');
  return digits.insert(2, "-");
}

void DeviceIdCreator::CreateOrLoad() {
  std::string id = preferences_.GetString(DeviceResettableIDKey);
  if (NeedsNew(id)) {
    id = NewIdentifier();
    preferences_.SetString(DeviceResettableIDKey, id);
    preferences_.Save();
  }
  // The whole identifier is the user id of every service: the log shows only enough to tell it apart.
  engine::Log::Info("Resettable device id is " + platform::IdentifierPrefix(id));
  id_->Set(std::move(id));
}

}  // namespace Corvath::Device
