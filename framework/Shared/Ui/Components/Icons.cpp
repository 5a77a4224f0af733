/*
 * Holds the process-wide map of icon sets by type and reads the default set's null icon from it.
 */
#include "framework/Shared/Ui/Components/Icons.h"

#include "engine/core/Log.h"

namespace Corvath::Ui {

void from_json(const nlohmann::json& json, DefaultIcons& icons) {
  icons.nullIcon = json.value("nullIcon", std::string());
}

std::string Icons::NullImage() {
  const DefaultIcons* icons = Get<DefaultIcons>();
  return icons == nullptr ? std::string() : icons->nullIcon;
}

// The map is built on first use, so it is ready however early a set is registered.
std::unordered_map<engine::TypeId, std::shared_ptr<const void>>& Icons::IconsObjects() {
  static std::unordered_map<engine::TypeId, std::shared_ptr<const void>> objects;
  return objects;
}

void Icons::ReportMissing(const std::string& path) { engine::Log::Warning("No icon set at " + path); }

}  // namespace Corvath::Ui
