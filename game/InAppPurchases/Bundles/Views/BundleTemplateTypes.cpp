/*
 * Teaches the component registry to build the bundle windows, buttons, product view and layout
 * types from template JSON. Each registration pairs a type name with a function that reads the
 * JSON into a Parts or Timing struct, hands it to the component and, where there are buttons,
 * wires their clicks. Optional values fall back to the defaults the structs declare, so those
 * defaults live in one place. The helpers at the top are shared by the types whose JSON has the
 * same keys.
 */
#include "game/InAppPurchases/Bundles/Views/BundleTemplateTypes.h"

#include "engine/ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/TemplateButtons.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/InAppPurchases/Bundles/Views/BundleButton.h"
#include "game/InAppPurchases/Bundles/Views/BundleButtonShine.h"
#include "game/InAppPurchases/Bundles/Views/BundleViews.h"
#include "game/InAppPurchases/Bundles/Views/CustomUiGrid.h"
#include "game/Shared/Views/Effects/ShellEffects.h"
#include "game/Shared/Views/TemplateParts.h"

namespace Game::InAppPurchases {
namespace {

using Corvath::Ui::UiTemplateTypes;
using json = nlohmann::json;

// Starts from a default layout and passes each field as its own fallback, so a missing key keeps
// the struct's default, while a value of the wrong type makes the JSON library throw. The keys for
// the two delays differ from the field names.
BundleProductsLayout ReadBundleProductsLayout(const json& p) {
  BundleProductsLayout layout;
  layout.viewTemplate = p.value("productTemplate", layout.viewTemplate);
  layout.scaleInDuration = p.value("scaleInDuration", layout.scaleInDuration);
  layout.delayBetween = p.value("delayBetweenProducts", layout.delayBetween);
  layout.delayBefore = p.value("delayBeforeProducts", layout.delayBefore);
  return layout;
}

// Any number of buttons may close the window; without the "closeButtons" key the list is empty and
// none is wired.
void CloseBundleWindowOn(const engine::TemplateContext& c, const json& p, Corvath::Ui::Window& window) {
  for (const auto& path : p.value("closeButtons", std::vector<std::string>{})) {
    // The listener belongs to the button, not the window, so it holds a weak handle and does
    // nothing once the window is gone.
    c.RequireComponent<engine::Button>(path).OnClick().AddListener([self = engine::MakeWeak(&window)] {
      if (self) self.Get()->Close();
    });
  }
}

// Serves both BundleButton and BundleButtonWindow, so a key added here reaches both. The face
// tests each of the four pointers before using it, so a null one just drops that piece of the
// display.
BundleButtonFace::Parts ReadBundleButtonParts(const engine::TemplateContext& c, const json& p) {
  BundleButtonFace::Parts parts;
  parts.button = TemplateParts::Object(c, p, "button");
  parts.icon = TemplateParts::Optional<engine::Image>(c, p, "icon");
  parts.shine = TemplateParts::Optional<engine::Image>(c, p, "shine");
  parts.timerText = TemplateParts::Optional<engine::Text>(c, p, "timerText");
  // The format is filled with three values, so it needs three "%s" to show them all.
  parts.timerFormat = p.value("timerFormat", parts.timerFormat);
  parts.needInitFromStart = p.value("needInitFromStart", parts.needInitFromStart);
  return parts;
}

void ConfigureBundleButtonShine(BundleButtonShine& shine, const json& p, const engine::TemplateContext& c) {
  // With a null target the shine never builds its sequence.
  shine.SetTarget(TemplateParts::Optional<engine::Image>(c, p, "target"));
  BundleButtonShine::Timing timing;
  timing.fadeDuration = p.value("fadeDuration", timing.fadeDuration);
  timing.stepFadeDuration = p.value("stepFadeDuration", timing.stepFadeDuration);
  timing.fadeInEase = TemplateParts::Ease(p, "fadeInEase", timing.fadeInEase);
  timing.fadeOutEase = TemplateParts::Ease(p, "fadeOutEase", timing.fadeOutEase);
  // Without this key the list stays empty and the shine just fades in and out, with no steps
  // between.
  timing.alphaVal = p.value("alphaVal", timing.alphaVal);
  timing.delayBetweenSteps = p.value("delayBetweenSteps", timing.delayBetweenSteps);
  shine.SetTiming(std::move(timing));
}

}  // namespace

// RegisterBundleTemplates calls this itself, so a registry needs one of the two calls, not both.
void RegisterBundleLayoutTypes(engine::ComponentRegistry& registry) {
  registry.Register<BundleButtonShine>("BundleButtonShine", ConfigureBundleButtonShine);
  registry.Register<CustomUiGrid>("CustomUiGrid", [](CustomUiGrid& grid, const json& p, const engine::TemplateContext& c) {
    engine::UiTemplateTypes::ReadGrid(grid, p, c);
  });
}

// The name strings are what templates refer to, so renaming one means changing the template data
// with it.
void RegisterBundleTemplates(engine::ComponentRegistry& registry) {
  RegisterBundleLayoutTypes(registry);
  UiTemplateTypes::RegisterWindow<IapBundleOfferWindow>(
      registry, "IapBundleOfferWindow", [](IapBundleOfferWindow& window, const json& p, const engine::TemplateContext& c) {
        IapBundleOfferWindow::Parts parts;
        parts.raycastBlocker = TemplateParts::Optional<engine::Image>(c, p, "raycastBlocker");
        parts.opening = TemplateParts::Optional<WindowOpeningAnimation>(c, p, "openingAnimation");
        parts.shine = TemplateParts::Optional<engine::Image>(c, p, "shine");
        parts.background = TemplateParts::Optional<engine::Image>(c, p, "background");
        parts.header = TemplateParts::Optional<engine::Image>(c, p, "header");
        parts.box = TemplateParts::Optional<engine::Image>(c, p, "box");
        parts.close = TemplateParts::Optional<engine::Image>(c, p, "close");
        parts.descriptionBackground = TemplateParts::Optional<engine::Image>(c, p, "descriptionBackground");
        parts.headerText = TemplateParts::Optional<engine::Text>(c, p, "headerText");
        parts.descriptionText = TemplateParts::Optional<engine::Text>(c, p, "descriptionText");
        parts.timerText = TemplateParts::Optional<engine::Text>(c, p, "timerText");
        parts.priceText = TemplateParts::Optional<engine::Text>(c, p, "priceText");
        parts.fullPriceText = TemplateParts::Optional<engine::Text>(c, p, "fullPriceText");
        parts.discountPriceText = TemplateParts::Optional<engine::Text>(c, p, "discountPriceText");
        parts.discountText = TemplateParts::Optional<engine::Text>(c, p, "discountText");
        parts.stroke = TemplateParts::Object(c, p, "stroke");
        parts.discountContainer = TemplateParts::Object(c, p, "discountContainer");
        parts.container = TemplateParts::Transform(c, p, "container");
        // The product layout is read from the window's own JSON object, so its keys sit beside the
        // window's and must not clash with them.
        parts.products = ReadBundleProductsLayout(p);
        // The three formats receive different numbers of values from BundleTimerText: four for
        // days, three for hours and two for minutes.
        parts.daysFormat = p.value("daysFormat", parts.daysFormat);
        parts.hoursFormat = p.value("hoursFormat", parts.hoursFormat);
        parts.minutesFormat = p.value("minutesFormat", parts.minutesFormat);
        window.SetParts(std::move(parts));
        Corvath::Ui::OnTemplateButtonClick(c, p, "buyButton", window, [](IapBundleOfferWindow& w) { w.Purchase(); });
        CloseBundleWindowOn(c, p, window);
      });
  UiTemplateTypes::RegisterWindow<BundleClaimRewardWindow>(
      registry, "BundleClaimRewardWindow",
      [](BundleClaimRewardWindow& window, const json& p, const engine::TemplateContext& c) {
        // Designated initializers have to follow the order in which the struct declares its
        // fields, so a reordering there must be repeated here.
        window.SetParts({.container = TemplateParts::Transform(c, p, "container"),
                         .products = ReadBundleProductsLayout(p)});
        CloseBundleWindowOn(c, p, window);
      });
  // This one is a plain component rather than a window, so it is registered as injected and gets
  // no close buttons.
  UiTemplateTypes::RegisterInjected<BundleButton>(
      registry, "BundleButton", [](BundleButton& button, const json& p, const engine::TemplateContext& c) {
        button.SetParts(ReadBundleButtonParts(c, p));
        Corvath::Ui::OnTemplateButtonClick(c, p, "openButton", button, [](BundleButton& b) { b.OpenBundle(); });
      });
  UiTemplateTypes::RegisterWindow<BundleButtonWindow>(
      registry, "BundleButtonWindow", [](BundleButtonWindow& window, const json& p, const engine::TemplateContext& c) {
        window.SetParts(ReadBundleButtonParts(c, p));
        Corvath::Ui::OnTemplateButtonClick(c, p, "openButton", window, [](BundleButtonWindow& w) { w.OpenBundle(); });
      });
  UiTemplateTypes::RegisterInjected<IapBundleShopProductView>(
      registry, "IapBundleShopProductView",
      [](IapBundleShopProductView& view, const json& p, const engine::TemplateContext& c) {
        view.SetParts({.counter = TemplateParts::Object(c, p, "counter"),
                       .counterText = TemplateParts::Optional<engine::Text>(c, p, "counterText"),
                       .productImage = TemplateParts::Optional<engine::Image>(c, p, "productImage"),
                       .backgroundImage = TemplateParts::Optional<engine::Image>(c, p, "backgroundImage")});
      });
}

}  // namespace Game::InAppPurchases
