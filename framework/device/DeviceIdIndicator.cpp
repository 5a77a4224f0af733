/*
 * Writes the prefix and the installation's id to the text label on wake, and registers the
 * component for templates.
 */
#include "framework/device/DeviceIdIndicator.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"

namespace Corvath::Device {

void DeviceIdIndicator::Awake() {
  // Inject must come before Awake, because id_ is dereferenced unchecked once a label is found.
  if (auto* label = GetComponent<engine::Text>()) label->SetText(prefix_ + id_->Value());
}

void DeviceIdIndicator::RegisterTemplateType(engine::ComponentRegistry& registry) {
  Ui::UiTemplateTypes::RegisterInjected<DeviceIdIndicator>(
      registry, "DeviceIdIndicator",
      [](DeviceIdIndicator& indicator, const nlohmann::json& properties, const engine::TemplateContext&) {
        indicator.SetPrefix(properties.value("prefix", std::string(DefaultPrefix)));
      });
}

}  // namespace Corvath::Device
