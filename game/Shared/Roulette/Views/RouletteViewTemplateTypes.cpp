/*
 * Turns the JSON properties of UI templates into the roulette's view components.
 * RegisterRouletteViewTemplates ties component names to Configure functions, which find the parts
 * named in the properties through the TemplateContext and copy numbers and names into the
 * component. Tuning numbers that a template omits keep the defaults of the C++ types. Button
 * clicks are wired here too, through weak references to the target, so a click after the component
 * is gone does nothing. The window is the largest case: its parts are gathered into one struct,
 * wired and then handed over whole.
 */
#include "game/Shared/Roulette/Views/RouletteViewTemplateTypes.h"

#include <string>

#include "engine/tweens/AnimationCurve.h"
#include "framework/Scripts/Utils/TemplateProperties.h"
#include "framework/Shared/Ui/TemplateButtons.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Shared/Roulette/Views/OpenRouletteButton.h"
#include "game/Shared/Roulette/Views/OpenRouletteButtonWindow.h"
#include "game/Shared/Roulette/Views/RouletteGiftView.h"
#include "game/Shared/Roulette/Views/RouletteTimerView.h"
#include "game/Shared/Roulette/Views/RouletteTutorial.h"
#include "game/Shared/Roulette/Views/RouletteWindow.h"
#include "game/Shared/Roulette/Views/UprightView.h"
#include "game/Shared/Views/TemplateParts.h"

namespace Game {
namespace {

using Corvath::Utils::TemplateProperties;
using engine::TemplateContext;
using nlohmann::json;

// Finds a part that a view keeps as a WeakRef, so a part destroyed before its view reads as empty
// instead of dangling. The pages of the window hold plain pointers from TemplateParts instead.
template <class T>
engine::WeakRef<T> RouletteAt(const json& p, const char* key, const TemplateContext& context) {
  return TemplateProperties::ComponentAt<T>(p, key, context);
}

// Duration and ease pass the view's current value as the fallback, so a template without them
// keeps what the class declares.
void ConfigureGiftView(RouletteGiftView& view, const json& p, const TemplateContext& context) {
  view.description = RouletteAt<engine::Text>(p, "description", context);
  view.iconImage = RouletteAt<engine::Image>(p, "iconImage", context);
  view.animDuration = p.value("animDuration", view.animDuration);
  view.scaleEase = TemplateParts::Ease(p, "scaleEase", view.scaleEase);
}

// Reads the nested page object, so the keys here are relative to "mainWindowElements".
// RouletteWindow tests these pointers before using them, which lets a template leave parts out.
MainWindowElementsContainer MainElements(const json& p, const TemplateContext& context) {
  MainWindowElementsContainer main;
  main.Elements = TemplateParts::Objects(context, p, "Elements");
  main.AdIndicator = TemplateParts::Object(context, p, "AdIndicator");
  main.SpinButton = TemplateParts::Optional<engine::Button>(context, p, "SpinButton");
  main.FreeSpinText = TemplateParts::Object(context, p, "FreeSpinText");
  main.AdSpinText = TemplateParts::Object(context, p, "AdSpinText");
  main.CloseButton = TemplateParts::Optional<engine::Button>(context, p, "CloseButton");
  main.NoSpinsAvailableElement = TemplateParts::Object(context, p, "NoSpinsAvailableElement");
  main.Wheel = TemplateParts::Transform(context, p, "Wheel");
  main.RouletteBall = TemplateParts::Optional<engine::Image>(context, p, "RouletteBall");
  main.SectorsContainer = TemplateParts::Transform(context, p, "SectorsContainer");
  // These lists feed the window's fades: the first goes out as the turn starts, the second after
  // the turn, and the third comes in once the gift is taken. A fade leaves its groups at the final
  // alpha, so a group hidden by the first two has to be in ElementsShowBeforeSpin as well to come
  // back.
  main.ElementsHideAtSpin = TemplateParts::List<engine::CanvasGroup>(context, p, "ElementsHideAtSpin");
  main.ElementsHideAtResult = TemplateParts::List<engine::CanvasGroup>(context, p, "ElementsHideAtResult");
  main.ElementsShowBeforeSpin = TemplateParts::List<engine::CanvasGroup>(context, p, "ElementsShowBeforeSpin");
  return main;
}

GiftWindowElementsContainer GiftElements(const json& p, const TemplateContext& context) {
  GiftWindowElementsContainer gift;
  gift.Elements = TemplateParts::Objects(context, p, "Elements");
  gift.GiftContainer = TemplateParts::Transform(context, p, "GiftContainer");
  gift.TakeGiftButton = TemplateParts::Optional<engine::Button>(context, p, "TakeGiftButton");
  // The first list fades in after the turn, before the take button is enabled; the second fades
  // out when the gift is taken.
  gift.ElementsShowAtResult = TemplateParts::List<engine::CanvasGroup>(context, p, "ElementsShowAtResult");
  gift.ElementsHideBeforeSpin = TemplateParts::List<engine::CanvasGroup>(context, p, "ElementsHideBeforeSpin");
  return gift;
}

// Starts from a default tuning and overrides the keys that are present. The JSON value() call
// throws if a present key cannot be converted, so a wrongly typed number fails while the template
// is configured and not in the middle of a spin.
RouletteWindowTuning Tuning(const json& p) {
  RouletteWindowTuning t;
  t.sectorSizeAngle = p.value("sectorSizeAngle", t.sectorSizeAngle);
  t.fadeDuration = p.value("fadeDuration", t.fadeDuration);
  t.minRouletteAnimatedSpins = p.value("minRouletteAnimatedSpins", t.minRouletteAnimatedSpins);
  t.maxRouletteAnimatedSpins = p.value("maxRouletteAnimatedSpins", t.maxRouletteAnimatedSpins);
  t.rouletteSpinDuration = p.value("rouletteSpinDuration", t.rouletteSpinDuration);
  // The check is needed because operator[] on a const json has no defined result for a missing
  // key. Without the key the default curve stays.
  if (p.contains("rouletteMainAnimCurve")) t.rouletteMainAnimCurve = p["rouletteMainAnimCurve"].get<engine::AnimationCurve>();
  t.rouletteIdleAnimAngle = p.value("rouletteIdleAnimAngle", t.rouletteIdleAnimAngle);
  t.rouletteIdleAnimEase = TemplateParts::Ease(p, "rouletteIdleAnimEase", t.rouletteIdleAnimEase);
  t.rouletteIdleAnimDuration = p.value("rouletteIdleAnimDuration", t.rouletteIdleAnimDuration);
  t.rouletteIdleAnimLoops = p.value("rouletteIdleAnimLoops", t.rouletteIdleAnimLoops);
  t.idleAnimDelay = p.value("idleAnimDelay", t.idleAnimDelay);
  t.delaySpinButtonAnimation = p.value("delaySpinButtonAnimation", t.delaySpinButtonAnimation);
  return t;
}

// The window: "windowOpeningAnimation", "canvasGroup", "mainWindowElements" and "giftWindowElements" (their
// parts by path), "timerTextCanvas", "descriptionGO", "spinButtonAnimation" and the tuning values; the spin,
// take-gift and close buttons of the pages call Spin, TakeGift and CloseWindow.
void ConfigureRouletteWindow(RouletteWindow& window, const json& p, const TemplateContext& context) {
  RouletteWindow::Parts parts;
  parts.windowOpeningAnimation = TemplateParts::Optional<WindowOpeningAnimation>(context, p, "windowOpeningAnimation");
  parts.canvasGroup = TemplateParts::Optional<engine::CanvasGroup>(context, p, "canvasGroup");
  // For a missing page value() supplies an empty object, so the page builders still receive an
  // object to read keys from.
  parts.mainWindowElements = MainElements(p.value("mainWindowElements", json::object()), context);
  parts.giftWindowElements = GiftElements(p.value("giftWindowElements", json::object()), context);
  parts.timerTextCanvas = TemplateParts::Optional<engine::CanvasGroup>(context, p, "timerTextCanvas");
  parts.descriptionGO = TemplateParts::Object(context, p, "descriptionGO");
  parts.spinButtonAnimation = TemplateParts::Optional<engine::TweenAnimation>(context, p, "spinButtonAnimation");
  parts.tuning = Tuning(p);
  // Skips a missing button. The listener is stored in the button and may be called after the
  // window is destroyed, hence the weak reference, and it copies the member function pointer
  // because the parameter is gone by the time of a click.
  const auto wire = [&window](engine::Button* button, void (RouletteWindow::*operation)()) {
    if (!button) return;
    button->OnClick().AddListener([self = engine::MakeWeak(&window), operation] {
      if (self) (self.Get()->*operation)();
    });
  };
  // The wiring has to come before SetParts, because parts is moved from there and must not be read
  // afterwards.
  wire(parts.mainWindowElements.SpinButton, &RouletteWindow::Spin);
  wire(parts.mainWindowElements.CloseButton, &RouletteWindow::CloseWindow);
  wire(parts.giftWindowElements.TakeGiftButton, &RouletteWindow::TakeGift);
  window.SetParts(std::move(parts));
}

// "button" (its click opens the window, "isOnLevel" telling which button it is), "rouletteIconImage" with
// "activeRouletteIcon" / "disabledRouletteIcon", "rouletteIndicatorIconImage" with
// "freeSpinsIndicatorRouletteIcon" / "rwSpinsIndicatorRouletteIcon", and "indicatorText".
void ConfigureOpenButton(OpenRouletteButton& open, const json& p, const TemplateContext& context) {
  open.button = RouletteAt<engine::Button>(p, "button", context);
  open.rouletteIconImage = RouletteAt<engine::Image>(p, "rouletteIconImage", context);
  open.activeRouletteIcon = p.value("activeRouletteIcon", std::string{});
  open.disabledRouletteIcon = p.value("disabledRouletteIcon", std::string{});
  open.rouletteIndicatorIconImage = RouletteAt<engine::Image>(p, "rouletteIndicatorIconImage", context);
  open.freeSpinsIndicatorRouletteIcon = p.value("freeSpinsIndicatorRouletteIcon", std::string{});
  open.rwSpinsIndicatorRouletteIcon = p.value("rwSpinsIndicatorRouletteIcon", std::string{});
  open.indicatorText = RouletteAt<engine::Text>(p, "indicatorText", context);
  open.isOnLevel = p.value("isOnLevel", false);
  // A template without a button gets no listener. The listener reads isOnLevel at the time of the
  // click, so a later change to the field is respected.
  if (engine::Button* button = open.button.Get()) {
    button->OnClick().AddListener([self = engine::MakeWeak(&open)] {
      if (self) self->OpenRouletteWindow(self->isOnLevel);
    });
  }
}

void ConfigureButtonWindow(OpenRouletteButtonWindow& window, const json& p, const TemplateContext& context) {
  window.SetButton(TemplateParts::Optional<OpenRouletteButton>(context, p, "OpenRouletteButton"));
}

void ConfigureTimerView(RouletteTimerView& view, const json& p, const TemplateContext& context) {
  view.text = RouletteAt<engine::Text>(p, "text", context);
}

void ConfigureTutorialView(RouletteTutorialView& view, const json& p, const TemplateContext& context) {
  view.clickingHand = RouletteAt<engine::Transform>(p, "clickingHand", context);
  view.clickingHandAnimation = RouletteAt<ClickingHandAnimation>(p, "clickingHandAnimation", context);
  view.verticalHandOffset = p.value("verticalHandOffset", view.verticalHandOffset);
}

}  // namespace

void RegisterRouletteViewTemplates(engine::ComponentRegistry& registry) {
  using Corvath::Ui::UiTemplateTypes;
  // The strings are the component names that templates refer to, so renaming one here means
  // changing the templates that use it.
  UiTemplateTypes::RegisterWindow<RouletteWindow>(registry, "RouletteWindow", ConfigureRouletteWindow);
  registry.Register<RouletteGiftView>("RouletteGiftView", ConfigureGiftView);
  // It takes no properties, so there is no configure function to pass.
  registry.Register<UprightView>("UprightView");
  UiTemplateTypes::RegisterInjected<OpenRouletteButton>(registry, "OpenRouletteButton", ConfigureOpenButton);
  UiTemplateTypes::RegisterWindow<OpenRouletteButtonWindow>(registry, "OpenRouletteButtonWindow", ConfigureButtonWindow);
  UiTemplateTypes::RegisterInjected<RouletteTimerView>(registry, "RouletteTimerView", ConfigureTimerView);
  UiTemplateTypes::RegisterWindow<RouletteTutorialView>(registry, "RouletteTutorialView", ConfigureTutorialView);
  // The window's "spinButtonAnimation" is looked up as a TweenAnimation, so this type has to be
  // known to the same registry.
  UiTemplateTypes::RegisterTweenAnimation(registry);
}

}  // namespace Game
