#pragma once

#include <memory>
#include <string>

#include "engine/objects/Component.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/device/ResettableDeviceId.h"

namespace Corvath::Device {

// Shows the installation's identifier on the text label of its object, after `prefix`, when it wakes.
class DeviceIdIndicator final : public engine::Component {
 public:
  static constexpr const char* DefaultPrefix = "Player ID : ";

  void Inject(std::shared_ptr<ResettableDeviceId> id) { id_ = std::move(id); }
  void SetPrefix(std::string prefix) { prefix_ = std::move(prefix); }

  // "DeviceIdIndicator" for templates, with its "prefix".
  static void RegisterTemplateType(engine::ComponentRegistry& registry);

 protected:
  void Awake() override;

 private:
  std::shared_ptr<ResettableDeviceId> id_;
  std::string prefix_ = DefaultPrefix;
};

}  // namespace Corvath::Device
