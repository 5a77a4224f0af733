/*
 * Ties component type names in JSON templates to C++ components and copies the JSON properties
 * into their fields. RegisterUiComponents gives the registry each name and, for a component with
 * properties to read, a configure function that takes the component, its JSON and the template
 * context. A property that is left out keeps the default of the component or of the code here,
 * while an unknown name or a path that leads nowhere throws. References are looked up during
 * configuration, through the context.
 */
#include "framework/Shared/Ui/Components/UiComponents.h"

#include <string>

#include "engine/templates/JsonMath.h"
#include "engine/templates/TemplateInstantiator.h"
#include "engine/templates/TemplateNumber.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/Utils/TemplateProperties.h"
#include "framework/Shared/Ui/Components/AnimatedValue.h"
#include "framework/Shared/Ui/Components/ConfettiEffectGUI.h"
#include "framework/Shared/Ui/Components/CustomGridLayoutGroup.h"
#include "framework/Shared/Ui/Components/NotificationIcon.h"
#include "framework/Shared/Ui/Components/OneClickButton.h"
#include "framework/Shared/Ui/Components/PageSnapper.h"
#include "framework/Shared/Ui/Components/SafeAreaScaler.h"
#include "framework/Shared/Ui/Components/SlideOutRectangle.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"

namespace Corvath::Ui {
namespace {

using nlohmann::json;

// An absent key leaves the field untouched, so the default stays where the component declares it.
// A value of the wrong type throws from get.
template <class T>
void Read(const json& properties, const char* key, T& field) {
  if (properties.contains(key)) field = properties[key].get<T>();
}

// Reads an enum written by name, such as "Left". Only an absent key gives the fallback; a misspelt
// name throws with the key and the text, so that a typing error in a template does not pass for
// the default.
template <class E>
E NamedOr(const json& properties, const char* key, E fallback) {
  if (!properties.contains(key)) return fallback;
  const auto value = engine::EnumFromName<E>(properties[key].get<std::string>());
  if (!value) throw std::invalid_argument(std::string("unknown ") + key + " '" + properties[key].get<std::string>() + "'");
  return *value;
}

// The transform (of type T) of an object of the same template, by its path; none when the property is absent.
template <class T = engine::Transform>
engine::WeakRef<T> TransformAt(const json& properties, const char* key, const engine::TemplateContext& context) {
  if (!properties.contains(key)) return {};
  const std::string path = properties[key].get<std::string>();
  engine::GameObject* object = context.FindObject(path);
  // The cast gives null when the object has another kind of transform, so a missing object and a
  // wrong kind end in the same error. With the default T, a plain Transform will do.
  T* transform = object != nullptr ? dynamic_cast<T*>(&object->GetTransform()) : nullptr;
  if (transform == nullptr) throw engine::TemplateError(context.Describe("no such transform at '" + path + "'"));
  return engine::MakeWeak(transform);
}

// Calls a setter only for a key that is present, leaving the grid's own values for the rest.
void ConfigureGrid(CustomGridLayoutGroup& grid, const json& p, const engine::TemplateContext&) {
  using Grid = engine::GridLayoutGroup;
  if (p.contains("padding")) {
    const auto padding = p["padding"].get<std::vector<float>>();
    // The four values are read by index below, so a shorter list would be read past its end.
    if (padding.size() != 4) throw std::invalid_argument("padding needs [left, right, top, bottom]");
    grid.SetPadding({padding[0], padding[1], padding[2], padding[3]});
  }
  if (p.contains("cellSize")) grid.SetCellSize(p["cellSize"].get<engine::Vector2>());
  if (p.contains("spacing")) grid.SetSpacing(p["spacing"].get<engine::Vector2>());
  // This and the other enums of the grid are stored as numbers, unlike the slider's direction.
  // Renumbering their enumerators would change what existing templates mean.
  if (p.contains("startCorner")) grid.SetStartCorner(static_cast<Grid::Corner>(engine::TemplateInt(p["startCorner"])));
  if (p.contains("startAxis")) grid.SetStartAxis(static_cast<Grid::Axis>(engine::TemplateInt(p["startAxis"])));
  if (p.contains("childAlignment")) grid.SetChildAlignment(static_cast<engine::TextAnchor>(engine::TemplateInt(p["childAlignment"])));
  if (p.contains("constraint")) grid.SetConstraint(static_cast<Grid::Constraint>(engine::TemplateInt(p["constraint"])));
  if (p.contains("constraintCount")) grid.SetConstraintCount(engine::TemplateInt(p["constraintCount"]));
}

void ConfigureSlider(SlideOutRectangle& slider, const json& p, const engine::TemplateContext& context) {
  // Without the key the reference stays empty. The slider accepts that: it still changes state and
  // fires its events, but moves nothing and runs a callback at once.
  slider.slidingBody = TransformAt<engine::RectTransform>(p, "slidingBody", context);
  slider.slidingDirection = NamedOr(p, "slidingDirection", slider.slidingDirection);
  Read(p, "isActiveAtStartup", slider.isActiveAtStartup);
  Read(p, "defaultSlidingDuration", slider.defaultSlidingDuration);
  Read(p, "defaultToggleDuration", slider.defaultToggleDuration);
  Read(p, "normalizedSlidingPart", slider.normalizedSlidingPart);
  // Holds the part to the range the slider expects: 2 becomes 1, a slide by the whole size, and
  // -0.5 becomes 0, no slide apart from the additional value. Clamping after the read covers the
  // default as well.
  slider.normalizedSlidingPart = std::clamp(slider.normalizedSlidingPart, 0.0f, 1.0f);
  Read(p, "additionalSlideValue", slider.additionalSlideValue);
  slider.slidingEaseType = Utils::TemplateProperties::Ease(p, "slidingEaseType", slider.slidingEaseType);
}

void ConfigureConfetti(ConfettiEffectGUI& effect, const json& p, const engine::TemplateContext& context) {
  Read(p, "confettiCount", effect.confettiCount);
  effect.canvasGUI = TransformAt(p, "canvasGUI", context);
  Read(p, "confettiTemplate", effect.confettiTemplate);
  effect.referenceObject = TransformAt(p, "referenceObject", context);
  Read(p, "isMouseClick", effect.isMouseClick);
  Read(p, "gravityConfettiMin", effect.gravityConfettiMin);
  Read(p, "gravityConfettiMax", effect.gravityConfettiMax);
  Read(p, "dragConfetti", effect.dragConfetti);
  Read(p, "terminalVelocityMin", effect.terminalVelocityMin);
  Read(p, "terminalVelocityMax", effect.terminalVelocityMax);
  if (p.contains("colors")) {
    // A given list replaces the default colors instead of adding to them, so an empty array leaves
    // none. Each entry needs both its front and its back color, since at throws on a missing key.
    effect.colors.clear();
    for (const json& color : p["colors"]) {
      effect.colors.push_back({color.at("frontColor").get<engine::Color>(), color.at("backColor").get<engine::Color>()});
    }
  }
}

// "PageSnapper": "scroll" (the ScrollRect it drives; by default the one beside it), "snapDuration", "ease",
// "flickSpeed".
void ConfigurePageSnapper(PageSnapper& snapper, const json& p, const engine::TemplateContext& context) {
  if (p.contains("scroll")) snapper.SetScroll(&context.RequireComponent<engine::ScrollRect>(p["scroll"].get<std::string>()));
  // Starts from the default settings and hands them over whole, so this replaces the settings the
  // snapper had, even when the template names none of them.
  PageSnapper::Settings settings;
  Read(p, "snapDuration", settings.snapDuration);
  Read(p, "flickSpeed", settings.flickSpeed);
  settings.ease = Utils::TemplateProperties::Ease(p, "ease", settings.ease);
  snapper.SetSettings(settings);
}

}  // namespace

// The names given here are the "type" strings of templates, so changing one breaks the templates
// that use it. A component registered without a function has no properties read here.
void RegisterUiComponents(engine::ComponentRegistry& registry) {
  registry.Register<OneClickButton>("OneClickButton", [](OneClickButton& button, const json& p, const engine::TemplateContext&) {
    button.SetInteractable(p.value("interactable", true));
  });
  registry.Register<NotificationIcon>("NotificationIcon");
  registry.Register<AnimatedValue>("AnimatedValue", [](AnimatedValue& value, const json& p, const engine::TemplateContext&) {
    value.SetSpeed(p.value("speed", 1.0f));
  });
  registry.Register<SafeAreaScaler>("SafeAreaScaler");
  registry.Register<CustomGridLayoutGroup>("CustomGridLayoutGroup", ConfigureGrid);
  registry.Register<SlideOutRectangle>("SlideOutRectangle", ConfigureSlider);
  registry.Register<PageSnapper>("PageSnapper", ConfigurePageSnapper);
  // Registered through the helper for injected components rather than on the registry directly,
  // unlike the others here.
  UiTemplateTypes::RegisterInjected<ConfettiEffectGUI>(registry, "ConfettiEffectGUI", ConfigureConfetti);
  registry.Register<ConfettiPiece>("ConfettiPiece", [](ConfettiPiece& piece, const json& p, const engine::TemplateContext&) {
    Read(p, "maxConfettiPieceLifetime", piece.maxConfettiPieceLifetime);
  });
}

}  // namespace Corvath::Ui
