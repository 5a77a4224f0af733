/*
 * Teaches the component registry to build the sort HUD's windows and views from template JSON.
 * Each registration pairs a type name with a function that reads the component's parameters, finds
 * the objects they name through the template context and hands them to the component's setters.
 */
#include "game/SortGame/Hud/SortHudTemplateTypes.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Shared/Views/TemplateParts.h"
#include "game/Shared/Views/Windows/ShellWindows.h"
#include "game/SortGame/Hud/BottleSelectionSettingsToggle.h"
#include "game/SortGame/Hud/SortGameWindowButtonsProvider.h"
#include "game/SortGame/Hud/SortLevelButtonsPlacer.h"
#include "game/SortGame/Hud/SortPauseWindow.h"
#include "game/SortGame/Hud/SortProgressWindow.h"

namespace Game {
namespace {

using nlohmann::json;
using Corvath::Ui::UiTemplateTypes;

// A missing key gives null, which goes on to the setter as a part that is not there. A key that
// names an absent object throws, so a mistyped path is not mistaken for an omitted one.
engine::RectTransform* RectAt(const json& p, const char* key, const engine::TemplateContext& context) {
  if (!p.contains(key)) return nullptr;
  const std::string path = p[key].get<std::string>();
  engine::GameObject* object = context.FindObject(path);
  if (object == nullptr) throw engine::TemplateError(context.Describe("no such object at '" + path + "'"));
  return engine::RectTransform::Of(*object);
}

}  // namespace

void SortHudTemplateTypes::Register(engine::ComponentRegistry& registry) {
  UiTemplateTypes::RegisterWindow<SortProgressWindow>(
      registry, "SortProgressWindow", [](SortProgressWindow& window, const json& p, const engine::TemplateContext& c) {
        // Here "levelNumber" is required, since at() throws when the key is missing, although
        // RectAt below would accept that.
        window.SetLevelNumber(&c.RequireComponent<LevelNumber>(p.at("levelNumber").get<std::string>()));
        window.SetLevelNumberView(RectAt(p, "levelNumber", c), p.value("verticalPosWithHint", 0.0f),
                                  p.value("verticalPosWithoutHint", 0.0f));
      });
  UiTemplateTypes::RegisterWindow<SortPauseWindow>(
      registry, "SortPauseWindow", [](SortPauseWindow& window, const json& p, const engine::TemplateContext& c) {
        ConfigurePauseWindow(window, p, c);
        window.SetHomeButton(RectAt(p, "homeButton", c));
      });
  registry.Register<SortGameWindowButtonsProvider>(
      "SortGameWindowButtonsProvider",
      [](SortGameWindowButtonsProvider& buttons, const json& p, const engine::TemplateContext& c) {
        // These keys start with capitals, unlike the others here. Key lookup is case-sensitive, so
        // "pauseButton" would give a null rect without an error.
        buttons.SetParts(RectAt(p, "AdditionalBottleView", c), RectAt(p, "PauseButton", c));
      });
  UiTemplateTypes::RegisterInjected<SortLevelButtonsPlacer>(
      registry, "SortLevelButtonsPlacer",
      [](SortLevelButtonsPlacer& placer, const json& p, const engine::TemplateContext& c) {
        const std::vector<engine::GameObject*> sets = TemplateParts::Objects(c, p, "defaultSortBtnsContainer");
        // Checked before the indexing below. The order counts too: the set with the hint comes
        // first, the one without it second.
        if (sets.size() != 2) throw engine::TemplateError(c.Describe("defaultSortBtnsContainer needs two button sets"));
        placer.SetSets({sets[0], sets[1]}, TemplateParts::Object(c, p, "challengeWithHint"));
      });
  UiTemplateTypes::RegisterInjected<BottleSelectionSettingsToggle>(
      registry, "BottleSelectionSettingsToggle",
      [](BottleSelectionSettingsToggle& toggle, const json& p, const engine::TemplateContext& c) {
        toggle.SetLook(TemplateParts::Optional<engine::Image>(c, p, "image"), p.value("multipleBlocks", std::string()),
                       p.value("singleBlock", std::string()), p.value("multipleBlocksText", std::string()),
                       p.value("singleBlockText", std::string()));
      });
}

}  // namespace Game
