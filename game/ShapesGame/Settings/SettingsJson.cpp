/*
 * Reads an ease by its name. A missing or null member leaves the target alone, and an unknown name
 * throws before the target is touched.
 */
#include "game/ShapesGame/Settings/SettingsJson.h"

#include <stdexcept>

namespace Game::Shapes {

void SettingsJson::Read(const nlohmann::json& json, const char* key, engine::Ease& target) {
  const auto found = json.find(key);
  if (found == json.end() || found->is_null()) return;
  const std::string name = found->get<std::string>();
  const auto ease = engine::ParseEase(name);
  if (!ease) throw std::invalid_argument("unknown ease '" + name + "' in \"" + key + "\"");
  target = *ease;
}

}  // namespace Game::Shapes
