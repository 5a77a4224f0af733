/*
 * Turns the name of an ease in a settings asset into its value; target is assigned last, so an
 * unknown name leaves it unchanged.
 */
#include "game/Shared/Settings/SettingsJson.h"

#include <stdexcept>
#include <string>

namespace Game {

void SettingsJson::ReadValue(const nlohmann::json& value, std::string_view name, engine::Ease& target) {
  const std::string text = value.get<std::string>();
  const auto ease = engine::ParseEase(text);
  if (!ease) throw std::invalid_argument("unknown ease '" + text + "' in \"" + std::string(name) + "\"");
  target = *ease;
}

}  // namespace Game
