#pragma once

#include <memory>
#include <string>

#include "engine/di/Injection.h"
#include "engine/di/Lazy.h"
#include "engine/prefs/PreferencesStore.h"

namespace Corvath::Device {

class IDeviceIdCreator {
 public:
  virtual ~IDeviceIdCreator() = default;
  virtual void CreateOrLoad() = 0;
};

// The installation's own random identifier, kept in the preferences store; loaded on first use.
class ResettableDeviceId final {
 public:
  using Inject = engine::Constructor<engine::Lazy<IDeviceIdCreator>>;
  explicit ResettableDeviceId(engine::Lazy<IDeviceIdCreator> creator) : creator_(std::move(creator)) {}

  const std::string& Value();
  void Set(std::string value) { value_ = std::move(value); }

 private:
  engine::Lazy<IDeviceIdCreator> creator_;
  std::string value_;
};

// Loads the identifier stored under "device::resettable_id", or makes a new one: on first start, when the
// stored text is blank, and when it begins with "!" (marked for renewal).
class DeviceIdCreator final : public IDeviceIdCreator {
 public:
  static constexpr std::string_view DeviceResettableIDKey = "device::resettable_id";

  using Inject = engine::Constructor<std::shared_ptr<ResettableDeviceId>, engine::PreferencesStore&>;
  DeviceIdCreator(std::shared_ptr<ResettableDeviceId> id, engine::PreferencesStore& preferences)
      : id_(std::move(id)), preferences_(preferences) {}

  void CreateOrLoad() override;
  // A new identifier: a random GUID's 32 hexadecimal digits with one "-" after the second.
  static std::string NewIdentifier();

 private:
  std::shared_ptr<ResettableDeviceId> id_;
  engine::PreferencesStore& preferences_;
};

}  // namespace Corvath::Device
