/*
 * Ties template type names to the remove-ads views, so that a template can create them and set
 * them up from its JSON. The window and the banner get their parts here, and the window's buttons
 * are wired to its methods. Registration has to come before a template using these names is built.
 */
#include "game/InAppPurchases/Views/NoAdsTemplateTypes.h"

#include "framework/Shared/Ui/TemplateButtons.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/InAppPurchases/Views/NoAdsViews.h"
#include "game/Shared/Views/TemplateParts.h"

namespace Game::InAppPurchases {

using Corvath::Ui::UiTemplateTypes;
using json = nlohmann::json;

void RegisterNoAdsTemplates(engine::ComponentRegistry& registry) {
  UiTemplateTypes::RegisterWindow<NoAdsOfferWindow>(
      registry, "NoAdsOfferWindow", [](NoAdsOfferWindow& window, const json& p, const engine::TemplateContext& c) {
        NoAdsOfferWindow::Parts parts;
        parts.icon = TemplateParts::Optional<engine::RectTransform>(c, p, "icon");
        parts.confetti = TemplateParts::Optional<Corvath::Ui::ConfettiEffectGUI>(c, p, "confetti");
        parts.textPrice = TemplateParts::Optional<engine::Text>(c, p, "textPrice");
        parts.textCurrPrice = TemplateParts::Optional<engine::Text>(c, p, "textCurrPrice");
        parts.discountElements = TemplateParts::Objects(c, p, "discountElements");
        // An absent key keeps the default from Parts, here 0.4; a value of the wrong type makes
        // the JSON library throw.
        parts.scaleInNoAdsDuration = p.value("scaleInNoAdsDuration", parts.scaleInNoAdsDuration);
        parts.fromToPointsMoveInNoAds = p.value("fromToPointsMoveInNoAds", parts.fromToPointsMoveInNoAds);
        window.SetParts(std::move(parts));
        // Only marks the offer as used, for the closing signal to report; the purchase itself is
        // started by RemoveAdsButton.
        Corvath::Ui::OnTemplateButtonClick(c, p, "offerUsedButton", window, [](NoAdsOfferWindow& w) { w.SetOfferUsed(); });
        // Without the key the list is empty and no close button is wired.
        for (const auto& path : p.value("closeButtons", std::vector<std::string>{})) {
          // The listener holds the window weakly, so a click that arrives after the window is gone
          // does nothing.
          c.RequireComponent<engine::Button>(path).OnClick().AddListener([self = engine::MakeWeak(&window)] {
            if (self) self.Get()->Close();
          });
        }
      });
  UiTemplateTypes::RegisterInjected<NoAdsBanner>(
      registry, "NoAdsBanner", [](NoAdsBanner& banner, const json& p, const engine::TemplateContext& c) {
        banner.SetParts({.removeAdsBlock = TemplateParts::Object(c, p, "removeAdsBlock"),
                         .discountElements = TemplateParts::Objects(c, p, "discountElements"),
                         .discountPercent = TemplateParts::Optional<engine::Text>(c, p, "discountPercent")});
      });
  // These two have no parts to read from the template, so they need no setup function.
  UiTemplateTypes::RegisterInjected<RemoveAdsButton>(registry, "RemoveAdsButton");
  UiTemplateTypes::RegisterInjected<RestorePurchasesButton>(registry, "RestorePurchasesButton");
}

}  // namespace Game::InAppPurchases
