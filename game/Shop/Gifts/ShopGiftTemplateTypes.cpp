/*
 * Binds two template component types to the claim window and its buy button. Registration pairs
 * each type name with a configure function, which later receives the component and its JSON,
 * resolves the parts named there and connects button clicks to the component's methods.
 */
#include "game/Shop/Gifts/ShopGiftTemplateTypes.h"

#include "engine/core/EnumNames.h"
#include "engine/ui/Button.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Shared/Views/TemplateParts.h"
#include "game/Shop/Gifts/ClaimGiftedShopItemWindow.h"

namespace Game::Shop {

namespace {

using engine::TemplateContext;
using nlohmann::json;
namespace Parts = Game::TemplateParts;

void ConfigureClaimGiftWindow(ClaimGiftedShopItemWindow& window, const json& p, const TemplateContext& context) {
  window.SetParts({.openingAnimation = Parts::Optional<WindowOpeningAnimation>(context, p, "windowOpeningAnimation"),
                   .claimButton = Parts::Optional<ClaimWindowAdBuyButton>(context, p, "claimWindowAdBuyButton"),
                   .itemContainer = Parts::Transform(context, p, "itemContainer")});
  Parts::OnButtonsClick(context, p, "declineButtons", window, [](ClaimGiftedShopItemWindow& self) { self.Decline(); });
}

void ConfigureClaimWindowAdBuyButton(ClaimWindowAdBuyButton& button, const json& p, const TemplateContext& context) {
  // Without "buyingSource" the button buys as Gift. A name that matches no BuyingSource stops the
  // configuration with a TemplateError carrying the template context, before any click is
  // connected.
  const std::string name = p.value("buyingSource", std::string("Gift"));
  const auto source = engine::EnumFromName<BuyingSource>(name);
  if (!source) throw engine::TemplateError(context.Describe("no buying source named '" + name + "'"));
  button.SetBuyingSource(*source);
  Parts::OnButtonsClick(context, p, "buyButtons", button, [](ClaimWindowAdBuyButton& self) { self.TryBuy(); });
}

}  // namespace

// The strings given here are the type names templates must use, so renaming one breaks the
// templates that mention it.
void RegisterShopGiftTemplateTypes(engine::ComponentRegistry& registry) {
  using Corvath::Ui::UiTemplateTypes;
  UiTemplateTypes::RegisterWindow<ClaimGiftedShopItemWindow>(registry, "ClaimGiftedShopItemWindow",
                                                             ConfigureClaimGiftWindow);
  UiTemplateTypes::RegisterInjected<ClaimWindowAdBuyButton>(registry, "ClaimWindowAdBuyButton",
                                                            ConfigureClaimWindowAdBuyButton);
}

}  // namespace Game::Shop
