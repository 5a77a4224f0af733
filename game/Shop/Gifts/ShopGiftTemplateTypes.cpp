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

// Every button the property lists calls `action` on the component.
template <class T, class F>
void OnGiftButtonsClick(const TemplateContext& context, const json& p, const char* key, T& target, F action) {
  for (engine::Button* button : Parts::List<engine::Button>(context, p, key)) {
    button->OnClick().AddListener([self = engine::MakeWeak(&target), action] {
      if (self) action(*self.Get());
    });
  }
}

void ConfigureClaimGiftWindow(ClaimGiftedShopItemWindow& window, const json& p, const TemplateContext& context) {
  window.SetParts({.openingAnimation = Parts::Optional<WindowOpeningAnimation>(context, p, "windowOpeningAnimation"),
                   .claimButton = Parts::Optional<ClaimWindowAdBuyButton>(context, p, "claimWindowAdBuyButton"),
                   .itemContainer = Parts::Transform(context, p, "itemContainer")});
  OnGiftButtonsClick(context, p, "declineButtons", window, [](ClaimGiftedShopItemWindow& self) { self.Decline(); });
}

void ConfigureClaimWindowAdBuyButton(ClaimWindowAdBuyButton& button, const json& p, const TemplateContext& context) {
  const std::string name = p.value("buyingSource", std::string("Gift"));
  const auto source = engine::EnumFromName<BuyingSource>(name);
  if (!source) throw engine::TemplateError(context.Describe("no buying source named '" + name + "'"));
  button.SetBuyingSource(*source);
  OnGiftButtonsClick(context, p, "buyButtons", button, [](ClaimWindowAdBuyButton& self) { self.TryBuy(); });
}

}  // namespace

void RegisterShopGiftTemplateTypes(engine::ComponentRegistry& registry) {
  using Corvath::Ui::UiTemplateTypes;
  UiTemplateTypes::RegisterWindow<ClaimGiftedShopItemWindow>(registry, "ClaimGiftedShopItemWindow",
                                                             ConfigureClaimGiftWindow);
  UiTemplateTypes::RegisterInjected<ClaimWindowAdBuyButton>(registry, "ClaimWindowAdBuyButton",
                                                            ConfigureClaimWindowAdBuyButton);
}

}  // namespace Game::Shop
