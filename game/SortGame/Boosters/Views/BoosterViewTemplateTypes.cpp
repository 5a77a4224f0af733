/*
 * Turns template JSON into wired booster buttons. Each registration supplies a callback that looks
 * up the parts by key, packs them into a BoosterButtonLook and hands that to the view. The keys
 * differ between the two views, but the look they fill is the same.
 */
#include "game/SortGame/Boosters/Views/BoosterViewTemplateTypes.h"

#include <string>

#include "engine/templates/JsonMath.h"
#include "engine/templates/TemplateInstantiator.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Shared/Views/TemplateParts.h"
#include "game/SortGame/Boosters/Views/AdditionalBottleView.h"
#include "game/SortGame/Boosters/Views/UndoView.h"

namespace Game {
namespace {

using nlohmann::json;

template <class T>
T* ComponentAt(const json& p, const char* key, const engine::TemplateContext& context) {
  return TemplateParts::Optional<T>(context, p, key);
}

engine::GameObject* ObjectAt(const json& p, const char* key, const engine::TemplateContext& context) {
  return TemplateParts::Object(context, p, key);
}

// The check must come first: reading a missing key from a const json through operator[] is
// undefined behaviour.
engine::Color ColorOr(const json& p, const char* key) {
  return p.contains(key) ? p[key].get<engine::Color>() : engine::Color::White();
}

}  // namespace

void BoosterViewTemplateTypes::Register(engine::ComponentRegistry& registry) {
  Corvath::Ui::UiTemplateTypes::RegisterInjected<UndoView>(
      registry, "UndoView", [](UndoView& view, const json& p, const engine::TemplateContext& c) {
        // The values fill BoosterButtonLook by position, so their order must match its fields.
        // Swapping the two sprite names would still compile and show the wrong picture.
        view.SetLook({ComponentAt<engine::Button>(p, "button", c), ComponentAt<engine::Text>(p, "undoCount", c),
                      ObjectAt(p, "watchAdImage", c), ComponentAt<engine::Image>(p, "icon", c),
                      p.value("undoOn", std::string()), p.value("undoOff", std::string()),
                      ColorOr(p, "undoOnTextColor"), ColorOr(p, "undoOffTextColor")});
      });
  Corvath::Ui::UiTemplateTypes::RegisterInjected<AdditionalBottleView>(
      registry, "AdditionalBottleView",
      [](AdditionalBottleView& view, const json& p, const engine::TemplateContext& c) {
        // The two text colours are left out and stay at their white defaults, so this count keeps
        // one colour in both states.
        view.SetLook({ComponentAt<engine::Button>(p, "button", c), ComponentAt<engine::Text>(p, "countText", c),
                      ObjectAt(p, "adView", c), ComponentAt<engine::Image>(p, "icon", c),
                      p.value("additionalBottleOn", std::string()), p.value("additionalBottleOff", std::string())},
                     ObjectAt(p, "countImage", c));
      });
}

}  // namespace Game
