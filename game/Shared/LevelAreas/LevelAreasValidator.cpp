/*
 * Gathers the area ids found in the templates and holds the level configurations against them,
 * giving the result as one text report with colour tags. AreaIds loads each listed template and
 * AreaIdOf reads its id from the JSON; Validate then compares each configuration with the whole
 * list. Errors follow configuration order, and warnings about unused areas come last, since usage
 * is known only after all configurations have been compared.
 */
#include "game/Shared/LevelAreas/LevelAreasValidator.h"

#include "game/Shared/LevelAreaTemplates.h"

namespace Game {
namespace {

std::string Colored(std::string_view color, std::string_view text) {
  return "<color=" + std::string(color) + ">" + std::string(text) + "</color>";
}

// The "areaId" of the root's LevelArea, or the component's default when absent.
std::string AreaIdOf(const nlohmann::json& root) {
  for (const auto& component : root.value("components", nlohmann::json::array())) {
    // The first LevelArea decides. One without an id yields "Area_", whereas a root without any
    // LevelArea yields an empty string, which AreaIds drops.
    if (component.value("type", "") == "LevelArea") return component.value("areaId", "Area_");
  }
  return "";
}

}  // namespace

std::vector<std::string> LevelAreasValidator::AreaIds() {
  std::vector<std::string> ids;
  for (const std::string& path : resources_.ListRecursive(LevelAreaTemplates::Folder)) {
    std::string id = AreaIdOf(templates_.Load(path));
    if (!id.empty()) ids.push_back(std::move(id));
  }
  return ids;
}

std::string LevelAreasValidator::Validate(const std::vector<std::shared_ptr<LevelConfig>>& configs) {
  const std::vector<std::string> areas = AreaIds();
  // Runs parallel to areas by index, so two templates with the same id are marked separately.
  std::vector<bool> used(areas.size(), false);
  std::string report = Colored("yellow", "Level configurations against level area templates") + "\n";
  report += "Area templates loaded: " + std::to_string(areas.size()) + "\n";
  report += "Level configurations: " + std::to_string(configs.size()) + "\n";
  for (const auto& config : configs) {
    int matches = 0;
    for (std::size_t i = 0; i < areas.size(); ++i) {
      if (areas[i] != config->AreaId) continue;
      used[i] = true;
      // Reports from the second match on: with areas A, B, A, a configuration for A gives one such
      // line, and B is later warned about as unused.
      if (++matches > 1) {
        report += Colored("red", "Error") + ": level configuration " + Colored("red", config->LevelId) +
                  " matches several areas\n";
      }
    }
    if (matches == 0) {
      report += Colored("red", "Error") + ": level configuration " + Colored("red", config->LevelId) +
                " has no area template with id " + Colored("red", config->AreaId) + "\n";
    }
  }
  for (std::size_t i = 0; i < areas.size(); ++i) {
    if (!used[i]) {
      report += Colored("yellow", "Warning") + ": area template " + Colored("yellow", areas[i]) +
                " is not used by the current level list\n";
    }
  }
  return report;
}

}  // namespace Game
