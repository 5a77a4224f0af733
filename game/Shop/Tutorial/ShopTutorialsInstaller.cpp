/*
 * Registers the two tutorial windows by name so that templates can build them. Both registrations
 * pass the template's JSON to one shared function, which collects the parts, hands them to the
 * view and wires the close buttons. A new template field therefore needs reading in one place
 * only.
 */
#include "game/Shop/Tutorial/ShopTutorialsInstaller.h"

#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "engine/ui/Button.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Shared/Views/TemplateParts.h"
#include "game/Shop/Tutorial/ShopMainTutorialView.h"

namespace Game::Shop {
namespace {

using nlohmann::json;
namespace Parts = Game::TemplateParts;

void ConfigureShopMainTutorial(ShopMainTutorialView& view, const json& p, const engine::TemplateContext& context) {
  ShopMainTutorialParts parts;
  parts.openShopButton = Parts::Optional<OpenShopButton>(context, p, "openShopButton");
  parts.coinsPanel = Parts::Optional<engine::CanvasGroup>(context, p, "coinsPanel");
  // The struct's own default serves as the fallback, so an absent key leaves 0.3. A value that is
  // not a number makes the JSON library throw.
  parts.coinsPanelFadeInDuration = p.value("coinsPanelFadeInDuration", parts.coinsPanelFadeInDuration);
  parts.mask = Parts::Optional<InvertedUiMask>(context, p, "mask");
  parts.settingsMaskScale = p.value("settingsMaskScale", parts.settingsMaskScale);
  parts.tutorialText = Parts::Optional<engine::Text>(context, p, "tutorialText");
  parts.tutorialTextFadeInDuration = p.value("tutorialTextFadeInDuration", parts.tutorialTextFadeInDuration);
  parts.clickingHand = Parts::Transform(context, p, "clickingHand");
  parts.clickingHandAnimation = Parts::Optional<ClickingHandAnimation>(context, p, "clickingHandAnimation");
  // The view takes its parts by value, so they must all be filled in before this call.
  view.SetParts(parts);
  for (engine::Button* button : Parts::List<engine::Button>(context, p, "closeButtons")) {
    // The listener sits on the button and may outlive the view; the weak reference then turns a
    // click into nothing.
    button->OnClick().AddListener([self = engine::MakeWeak(&view)] {
      if (self) self->Close();
    });
  }
}

}  // namespace

void ShopTutorialsInstaller::RegisterTemplateTypes(engine::ComponentRegistry& registry) {
  using Corvath::Ui::UiTemplateTypes;
  // RegisterWindow takes the concrete class as its template argument, so each window needs a
  // registration of its own even though both are configured alike.
  UiTemplateTypes::RegisterWindow<FirstShopMainTutorialWindow>(
      registry, "FirstShopMainTutorialWindow",
      [](FirstShopMainTutorialWindow& view, const json& p, const engine::TemplateContext& context) {
        ConfigureShopMainTutorial(view, p, context);
      });
  UiTemplateTypes::RegisterWindow<SecondShopMainTutorialWindow>(
      registry, "SecondShopMainTutorialWindow",
      [](SecondShopMainTutorialWindow& view, const json& p, const engine::TemplateContext& context) {
        ConfigureShopMainTutorial(view, p, context);
      });
}

void ShopTutorialsInstaller::InstallBindings() {
  RegisterTemplateTypes(*Container().Resolve<engine::ComponentRegistry>());
}

}  // namespace Game::Shop

// After the shop module, whose saver the tutorial windows use.
MORDANE_AUTO_INSTALLED_MODULE(Game::Shop::ShopTutorialsInstaller, 170)
