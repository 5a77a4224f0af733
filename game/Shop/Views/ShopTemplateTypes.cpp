/*
 * Teaches an engine::ComponentRegistry to build the shop's components from JSON templates. Each
 * registered name is paired with a function that reads the component's properties, resolves paths
 * to objects through the TemplateContext, and hands the result over in a SetParts call or similar
 * setters. Many of these functions also connect button clicks to the component's methods. Optional
 * values fall back to defaults, while an unknown enum name throws a TemplateError. There are two
 * entry points, RegisterShopTemplateTypes and RegisterShopButtonTypes, and a registry knows only
 * the names of those that were called on it.
 */
#include "game/Shop/Views/ShopTemplateTypes.h"

#include "engine/core/EnumNames.h"
#include "engine/templates/JsonMath.h"
#include "engine/ui/Button.h"
#include "framework/Scripts/Utils/TemplateProperties.h"
#include "framework/Shared/Ui/TemplateButtons.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Wallet/WalletViewTypes.h"
#include "game/FX/TargetCoint/TargetCoinFx.h"
#include "game/Shared/Views/Reminders/Reminder.h"
#include "game/Shared/Views/TemplateParts.h"
#include "game/Shop/Views/OpenShopButton.h"
#include "game/Shop/Views/ReceivedShopItemPreviewWindow.h"
#include "game/Shop/Views/ShopBuyButtons.h"
#include "game/Shop/Views/ShopGroupTab.h"
#include "game/Shop/Views/ShopGroupView.h"
#include "game/Shop/Views/ShopItemView.h"
#include "game/Shop/Views/ShopMoreCoinsButton.h"
#include "game/Shop/Views/ShopWindow.h"

namespace Game::Shop {

namespace {

using engine::TemplateContext;
using nlohmann::json;
namespace Parts = Game::TemplateParts;

// "ShopWindow": "tabParent", "groupParent", "notEnoughMoneyBg", "closeButtons".
void ConfigureShopWindow(ShopWindow& window, const json& p, const TemplateContext& context) {
  // Designated initializers must follow the order in which the struct declares its members, so a
  // new part goes in the same place in both. A member left out here keeps the struct's own
  // default.
  window.SetParts({.tabParent = Parts::Transform(context, p, "tabParent"),
                   .groupParent = Parts::Transform(context, p, "groupParent"),
                   .notEnoughMoneyBg = Parts::Object(context, p, "notEnoughMoneyBg")});
  Parts::OnButtonsClick(context, p, "closeButtons", window, [](ShopWindow& self) { self.Close(); });
}

// "ShopGroupView": "pageScroll" (a ScrollRect whose content holds the pages), "snapper" (its PageSnapper),
// "toggleGroup" (the ToggleGroup of the indicator row), "pageTemplate", "paginationItem" (a Toggle's template;
// template paths), "maxItemsOnPage".
void ConfigureGroupView(ShopGroupView& view, const json& p, const TemplateContext& context) {
  // Besides the keys listed above, this reads "scaleInDelay", "itemScaleInDuration" and
  // "itemScaleInEase". Their defaults come from a fresh ShopGroupViewParts, so changing the struct
  // changes them here too, whereas the page size of 6 is set on this line's own call. The two
  // template paths are passed on as plain strings, empty when the key is missing, and are not
  // resolved here.
  view.SetParts({.pageScroll = Parts::Optional<engine::ScrollRect>(context, p, "pageScroll"),
                 .snapper = Parts::Optional<Corvath::Ui::PageSnapper>(context, p, "snapper"),
                 .toggleGroup = Parts::Optional<engine::ToggleGroup>(context, p, "toggleGroup"),
                 .pageTemplate = p.value("pageTemplate", std::string()),
                 .paginationItem = p.value("paginationItem", std::string()),
                 .maxItemsOnPage = p.value("maxItemsOnPage", 6),
                 .scaleInDelay = p.value("scaleInDelay", ShopGroupViewParts{}.scaleInDelay),
                 .itemScaleInDuration = p.value("itemScaleInDuration", ShopGroupViewParts{}.itemScaleInDuration),
                 .itemScaleInEase = Corvath::Utils::TemplateProperties::Ease(p, "itemScaleInEase",
                                                                             ShopGroupViewParts{}.itemScaleInEase)});
}

// "ShopGroupTab": "groupNameTexts", "activeTabTextColor", "defaultTabTextColor", "selectedTabView",
// "defaultTabView", "selectedBg" and its insets "selectedBgDefaultSize", "selectedBgFirstIndexSize",
// "selectedBgLastIndexSize"; the tab's own button selects it.
void ConfigureTab(ShopGroupTab& tab, const json& p, const TemplateContext& context) {
  // Also reads "animator", which the list above does not name. The background needs a
  // RectTransform: the cast yields null when the object has another kind of transform, and also
  // when no transform was found. Colours and insets missing from the template become
  // value-initialized ones.
  tab.SetParts({.groupNameTexts = Parts::List<engine::Text>(context, p, "groupNameTexts"),
                .activeTabTextColor = p.value("activeTabTextColor", engine::Color{}),
                .defaultTabTextColor = p.value("defaultTabTextColor", engine::Color{}),
                .selectedTabView = Parts::Object(context, p, "selectedTabView"),
                .defaultTabView = Parts::Object(context, p, "defaultTabView"),
                .selectedBg = dynamic_cast<engine::RectTransform*>(Parts::Transform(context, p, "selectedBg")),
                .selectedBgDefaultSize = p.value("selectedBgDefaultSize", engine::Vector2{}),
                .selectedBgFirstIndexSize = p.value("selectedBgFirstIndexSize", engine::Vector2{}),
                .selectedBgLastIndexSize = p.value("selectedBgLastIndexSize", engine::Vector2{}),
                .animator = Parts::Optional<ShopGroupTabAnimator>(context, p, "animator")});
  // The click is connected only when the tab's own object carries a Button; a tab without one is
  // still configured, but can be selected only from code.
  if (auto* button = tab.GetGameObject().GetComponent<engine::Button>()) {
    // The listener belongs to the button, so it holds the tab weakly and does nothing once the tab
    // is gone.
    button->OnClick().AddListener([self = engine::MakeWeak(&tab)] {
      if (self) self->Select();
    });
  }
}

// "ShopItemView": the parts of ShopItemViewParts by name; "buyButtons" buy the item, the cell's own button
// selects it.
void ConfigureItemView(ShopItemView& cell, const json& p, const TemplateContext& context) {
  // The preview is the one part whose key differs from its member: "shopItemPreview" fills
  // preview. It is held as a ShopItemPreview pointer, and ShopItemView::Init calls the virtual
  // UpdateView on it, so the cell need not know which kind of skin it shows. Parts that come back
  // null are skipped by the cell, and a null container makes Container() return the cell's own
  // transform.
  cell.SetParts({.preview = Parts::Optional<ShopItemPreview>(context, p, "shopItemPreview"),
                 .container = Parts::Transform(context, p, "container"),
                 .selectionOutline = Parts::Object(context, p, "selectionOutline"),
                 .lockedView = Parts::Object(context, p, "lockedView"),
                 .unlockConditionText = Parts::Optional<engine::Text>(context, p, "unlockConditionText"),
                 .closedContainer = Parts::Object(context, p, "closedContainer"),
                 .readyToBuyContainer = Parts::Object(context, p, "readyToBuyContainer"),
                 .priceText = Parts::Optional<engine::Text>(context, p, "priceText"),
                 .moneyBuyButton = Parts::Object(context, p, "moneyBuyButton"),
                 .adBuyButton = Parts::Object(context, p, "adBuyButton"),
                 .noConnectionText = Parts::Object(context, p, "noConnectionText"),
                 .unlockedView = Parts::Object(context, p, "unlockedView"),
                 .appliedView = Parts::Object(context, p, "appliedView"),
                 .defaultView = Parts::Object(context, p, "defaultView")});
  if (auto* button = cell.GetGameObject().GetComponent<engine::Button>()) {
    button->OnClick().AddListener([self = engine::MakeWeak(&cell)] {
      // A click passes true, so ShopItemSelected is fired as well as the outline shown. For an
      // item not open to buy, Select returns early and the click has no effect.
      if (self) self->Select(true);
    });
  }
  // Buying has its own buttons, apart from the cell's button: these call TryBuy, which fires
  // TryBuyShopItem without selecting the cell.
  Parts::OnButtonsClick(context, p, "buyButtons", cell, [](ShopItemView& self) { self.TryBuy(); });
}

// Reads the "buyingSource" that both buy buttons share. A missing key means "Shop", which goes
// through the same name lookup as a written value.
BuyingSource ShopBuyingSource(const json& p, const TemplateContext& context) {
  const std::string name = p.value("buyingSource", std::string("Shop"));
  const auto source = engine::EnumFromName<BuyingSource>(name);
  // A misspelt name stops the configuration with an error that quotes it, instead of quietly
  // falling back to the default source.
  if (!source) throw engine::TemplateError(context.Describe("no buying source named '" + name + "'"));
  return *source;
}

// "MoneyShopBuyButton": "priceText" (path), "buyingSource"; "buyButtons" buy the selected item.
void ConfigureMoneyBuyButton(MoneyShopBuyButton& button, const json& p, const TemplateContext& context) {
  // The source is worked out before SetParts is entered, so an unknown name throws while the
  // button still has no parts and no click listeners.
  button.SetParts(Parts::Optional<engine::Text>(context, p, "priceText"), ShopBuyingSource(p, context));
  Parts::OnButtonsClick(context, p, "buyButtons", button, [](MoneyShopBuyButton& self) { self.TryBuy(); });
}

// "AdShopBuyButton": "button", "noConnection" (paths), "buyingSource"; "buyButtons" buy the selected item.
void ConfigureAdBuyButton(AdShopBuyButton& button, const json& p, const TemplateContext& context) {
  // Here "button" is the control handed to the component as a part, while "buyButtons" below lists
  // the ones whose clicks buy. A template that wants the same button for both has to name it under
  // both keys.
  button.SetParts(Parts::Optional<engine::Button>(context, p, "button"), Parts::Object(context, p, "noConnection"),
                  ShopBuyingSource(p, context));
  Parts::OnButtonsClick(context, p, "buyButtons", button, [](AdShopBuyButton& self) { self.TryBuy(); });
}

// "ReceivedShopItemPreviewWindow": "itemContainer", "showTime", "windowOpeningAnimation", "iconAnimation" (a
// TweenAnimation), "heartsAnimations" (paths), "rotationDuration".
void ConfigureReceivedItemWindow(ReceivedShopItemPreviewWindow& window, const json& p, const TemplateContext& context) {
  // Starts from the struct's defaults and overwrites them key by key, so "rotationDuration" can
  // use the member itself as its fallback. The show time is different: its fallback is the
  // window's constant kDefaultShowTime.
  ReceivedShopItemPreviewParts parts;
  parts.itemContainer = Parts::Transform(context, p, "itemContainer");
  parts.showTime = p.value("showTime", ReceivedShopItemPreviewWindow::kDefaultShowTime);
  parts.openingAnimation = Parts::Optional<WindowOpeningAnimation>(context, p, "windowOpeningAnimation");
  parts.iconAnimation = Parts::Optional<engine::TweenAnimation>(context, p, "iconAnimation");
  parts.heartsAnimations = Parts::List<HeartsAnimation>(context, p, "heartsAnimations");
  parts.rotationDuration = p.value("rotationDuration", parts.rotationDuration);
  window.SetParts(std::move(parts));
}

// "ShopGroupTabAnimator": "active", "inactive" (transforms), "activeFrame", "inactiveFrame", "selectedGradient"
// (graphics), "duration", "yDistance", "ease".
void ConfigureTabAnimator(ShopGroupTabAnimator& animator, const json& p, const TemplateContext& context) {
  // The parts object supplies its own fallbacks: duration, yDistance and ease keep their declared
  // values when the template omits them. The type of each fallback also decides what the JSON
  // value is converted to, and nlohmann::json throws if the value has an incompatible type.
  ShopGroupTabAnimatorParts parts;
  parts.active = Parts::Transform(context, p, "active");
  parts.inactive = Parts::Transform(context, p, "inactive");
  parts.activeFrame = Parts::Optional<engine::Graphic>(context, p, "activeFrame");
  parts.inactiveFrame = Parts::Optional<engine::Graphic>(context, p, "inactiveFrame");
  parts.selectedGradient = Parts::Optional<engine::Graphic>(context, p, "selectedGradient");
  parts.duration = p.value("duration", parts.duration);
  parts.yDistance = p.value("yDistance", parts.yDistance);
  parts.ease = Corvath::Utils::TemplateProperties::Ease(p, "ease", parts.ease);
  animator.SetParts(parts);
}

// "OpenShopButton": "placement" (an OpenShopButtonPlacement name); the button on the object opens the shop.
void ConfigureOpenShopButton(OpenShopButton& opener, const json& p, const TemplateContext& context) {
  // The placement is checked before the opener is touched, so a bad name throws with no parts set
  // and no listener added.
  const std::string name = p.value("placement", std::string("SettingsShopButton"));
  const auto placement = engine::EnumFromName<OpenShopButtonPlacement>(name);
  if (!placement) throw engine::TemplateError(context.Describe("no open-shop placement named '" + name + "'"));
  auto* button = opener.GetGameObject().GetComponent<engine::Button>();
  // The button is passed on even when it is null, so the placement is set in either case; only the
  // click connection below depends on having a button.
  opener.SetParts(button, *placement);
  if (button == nullptr) return;
  button->OnClick().AddListener([self = engine::MakeWeak(&opener)] {
    if (self) self->OpenShop();
  });
}

// "CoinsPanelOpenShopButton": as "OpenShopButton", with "plusImage" and "text" (paths).
void ConfigureCoinsPanelButton(CoinsPanelOpenShopButton& opener, const json& p, const TemplateContext& context) {
  // The shared setup runs first and brings the placement check and the click with it. If it
  // throws, the look is never set.
  ConfigureOpenShopButton(opener, p, context);
  opener.SetLook(Parts::Optional<engine::Image>(context, p, "plusImage"),
                 Parts::Optional<engine::Text>(context, p, "text"));
}

// "ButtonTimer": "button", "timerText" (paths), "showHours", "showMinutes", "showSeconds", "atHoursText",
// "atMinutesText", "atSecondsText".
void ConfigureButtonTimer(ButtonTimer& timer, const json& p, const TemplateContext& context) {
  // The format begins with the defaults of CountdownFormat, and each key replaces one field. With
  // "showHours" false and "atSecondsText" set to "s", 90 seconds read "01:30s": the minutes keep
  // their ":" and the seconds take the new text.
  CountdownFormat format;
  format.showHours = p.value("showHours", format.showHours);
  format.showMinutes = p.value("showMinutes", format.showMinutes);
  format.showSeconds = p.value("showSeconds", format.showSeconds);
  format.atHoursText = p.value("atHoursText", format.atHoursText);
  format.atMinutesText = p.value("atMinutesText", format.atMinutesText);
  format.atSecondsText = p.value("atSecondsText", format.atSecondsText);
  // The button named here is the one ButtonTimer turns off while it runs and sets by ad readiness
  // when it stops; without a text the count-down still runs, but shows nothing.
  timer.SetParts(Parts::Optional<engine::Button>(context, p, "button"),
                 Parts::Optional<engine::Text>(context, p, "timerText"), std::move(format));
}

// "ShopMoreCoinsButton": "button", "noConnection", "activeContainer", "coinsText" (its text holds "{0}"),
// "buttonTimer" (paths); the button watches the ad.
void ConfigureMoreCoinsButton(ShopMoreCoinsButton& more, const json& p, const TemplateContext& context) {
  // Found by path, unlike the tab and cell buttons, which sit on the component's own object. The
  // same pointer serves as the component's button and as the source of clicks.
  auto* button = Parts::Optional<engine::Button>(context, p, "button");
  more.SetButton(button);
  more.SetNoConnection(Parts::Object(context, p, "noConnection"));
  // The text of "coinsText" is used as a format: ShopMoreCoinsButton::Start reads it before
  // writing the reward into it, so nothing should replace that text earlier.
  more.SetParts(Parts::Object(context, p, "activeContainer"), Parts::Optional<engine::Text>(context, p, "coinsText"),
                Parts::Optional<ButtonTimer>(context, p, "buttonTimer"));
  // The parts are already set at this point, so a template without the button loses only the
  // click.
  if (button == nullptr) return;
  button->OnClick().AddListener([self = engine::MakeWeak(&more)] {
    // The click does not wait for the task that WatchAd returns. The weak check here covers the
    // moment of the click, and WatchAd keeps its own weak reference for the time the ad is
    // playing.
    if (self) self->WatchAd();
  });
}

}  // namespace

// Registers the shop window and the components that fill it. The quoted names are what templates
// refer to, so renaming one here means changing the templates that use it.
void RegisterShopTemplateTypes(engine::ComponentRegistry& registry) {
  using Corvath::Ui::UiTemplateTypes;
  UiTemplateTypes::RegisterTweenAnimation(registry);
  UiTemplateTypes::RegisterWindow<ShopWindow>(registry, "ShopWindow", ConfigureShopWindow);
  UiTemplateTypes::RegisterWindow<ReceivedShopItemPreviewWindow>(
      registry, "ReceivedShopItemPreviewWindow",
      ConfigureReceivedItemWindow);
  UiTemplateTypes::RegisterInjected<ShopGroupView>(registry, "ShopGroupView", ConfigureGroupView);
  // The page has a single part to set, so its configuration is written inline instead of as a
  // named function above.
  registry.Register<ShopGroupPageView>("ShopGroupPageView",
                                       [](ShopGroupPageView& page, const json& p, const TemplateContext& context) {
                                         page.SetContainer(Parts::Transform(context, p, "container"));
                                       });
  registry.Register<ShopGroupTab>("ShopGroupTab", ConfigureTab);
  registry.Register<ShopGroupTabAnimator>("ShopGroupTabAnimator", ConfigureTabAnimator);
  // The divider takes two objects by position, the active container first; swapping them would
  // exchange its two looks.
  registry.Register<ShopGroupTabDivider>(
      "ShopGroupTabDivider", [](ShopGroupTabDivider& divider, const json& p, const TemplateContext& context) {
        divider.SetParts(Parts::Object(context, p, "activeContainer"), Parts::Object(context, p, "disabledContainer"));
      });
  // ShopItemView, ButtonTimer, ShopMoreCoinsButton and the previews receive their services through
  // an Inject method and are registered with RegisterInjected, whereas the tab types use plain
  // Register.
  UiTemplateTypes::RegisterInjected<ShopItemView>(registry, "ShopItemView", ConfigureItemView);
  UiTemplateTypes::RegisterInjected<ButtonTimer>(registry, "ButtonTimer", ConfigureButtonTimer);
  Game::Fx::RegisterTargetCoinTypes(registry);
  // Each button under "unlockButtons" runs UnlockAllSkins, which opens and buys every item the
  // shop lists, with no confirmation in between.
  UiTemplateTypes::RegisterInjected<ShopDebugMiniPanel>(
      registry, "ShopDebugMiniPanel", [](ShopDebugMiniPanel& panel, const json& p, const TemplateContext& context) {
        Parts::OnButtonsClick(context, p, "unlockButtons", panel,
                              [](ShopDebugMiniPanel& self) { self.UnlockAllSkins(); });
      });
  UiTemplateTypes::RegisterInjected<ShopMoreCoinsButton>(registry, "ShopMoreCoinsButton", ConfigureMoreCoinsButton);

  // The plain preview needs only "icons". The two skin previews below read the same key, because
  // their UpdateView calls this base version first and draws the skin pictures afterwards.
  UiTemplateTypes::RegisterInjected<ShopItemPreview>(
      registry, "ShopItemPreview", [](ShopItemPreview& preview, const json& p, const TemplateContext& context) {
        preview.SetIcons(Parts::List<engine::Image>(context, p, "icons"));
      });
  UiTemplateTypes::RegisterInjected<MoneyShopBuyButton>(registry, "MoneyShopBuyButton", ConfigureMoneyBuyButton);
  UiTemplateTypes::RegisterInjected<AdShopBuyButton>(registry, "AdShopBuyButton", ConfigureAdBuyButton);
  UiTemplateTypes::RegisterInjected<ShapesBlocksShopItemPreview>(
      registry, "ShapesBlocksShopItemPreview",
      [](ShapesBlocksShopItemPreview& preview, const json& p, const TemplateContext& context) {
        preview.SetIcons(Parts::List<engine::Image>(context, p, "icons"));
        ShapesBlocksShopItemPreview::Figures figures;
        figures.firstFigureImages = Parts::List<engine::Image>(context, p, "firstFigureImages");
        figures.secondFigureImages = Parts::List<engine::Image>(context, p, "secondFigureImages");
        // The indexes count from zero, so the defaults 5 and 4 pick the sixth and fifth sprites of
        // a skin. An index outside the skin's list is accepted here and makes UpdateView leave
        // that figure as it is.
        figures.firstFigureSpriteIndex = p.value("firstFigureSpriteIndex", figures.firstFigureSpriteIndex);
        figures.secondFigureSpriteIndex = p.value("secondFigureSpriteIndex", figures.secondFigureSpriteIndex);
        preview.SetFigures(std::move(figures));
      });
  UiTemplateTypes::RegisterInjected<SortCubesShopItemPreview>(
      registry, "SortCubesShopItemPreview",
      [](SortCubesShopItemPreview& preview, const json& p, const TemplateContext& context) {
        preview.SetIcons(Parts::List<engine::Image>(context, p, "icons"));
        // SetImages replaces the member's initial value, so for templates the fallback that counts
        // is this 4. A value of zero or less turns the skin pictures off, since UpdateView returns
        // before using it; the icons still change.
        preview.SetImages(Parts::List<engine::Image>(context, p, "images"), p.value("skinsCount", 4));
      });
}

// Registers the controls that open the shop, along with the reminder and the wallet views. It is
// independent of RegisterShopTemplateTypes: a template that uses both "OpenShopButton" and
// "ShopWindow" needs both functions called on its registry.
void RegisterShopButtonTypes(engine::ComponentRegistry& registry) {
  using Corvath::Ui::UiTemplateTypes;
  UiTemplateTypes::RegisterInjected<OpenShopButton>(registry, "OpenShopButton", ConfigureOpenShopButton);
  // Registered under its own name with its own function, which repeats the "OpenShopButton" setup,
  // so both names accept the same "placement" key and default.
  UiTemplateTypes::RegisterInjected<CoinsPanelOpenShopButton>(registry, "CoinsPanelOpenShopButton",
                                                              ConfigureCoinsPanelButton);
  UiTemplateTypes::RegisterInjected<ShopReminder>(registry, "ShopReminder", ConfigureReminder);
  Corvath::Wallet::WalletViewTypes::Register(registry);
}

}  // namespace Game::Shop
