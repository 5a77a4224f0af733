/*
 * Reads the null icon's sprite name from JSON and hands it out, as an empty string when the key is
 * absent.
 */
#include "framework/Shared/Ui/Components/DefaultIcons.h"

#include "framework/Shared/Ui/Icons.h"

namespace Corvath::Ui {

void from_json(const nlohmann::json& json, DefaultIcons& icons) {
  icons.nullIcon = json.value("nullIcon", std::string());
}

std::string Icons::NullImage() {
  const std::shared_ptr<const DefaultIcons> icons = Get<DefaultIcons>();
  return icons ? icons->nullIcon : std::string();
}

}  // namespace Corvath::Ui
