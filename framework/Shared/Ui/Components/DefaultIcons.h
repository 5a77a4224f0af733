#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Corvath::Ui {

// The icon set every screen may fall back on ("Ui/Icons/DefaultIcons").
struct DefaultIcons {
  std::string nullIcon;  // a sprite name
};
void from_json(const nlohmann::json& json, DefaultIcons& icons);

}  // namespace Corvath::Ui
