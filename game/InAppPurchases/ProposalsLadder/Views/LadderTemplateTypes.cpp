/*
 * Turns the JSON properties of the ladder's UI templates into configured components. For the
 * larger types a reader function collects the referenced objects, texts and timings into a Parts
 * struct. The registration binds a type name to a callback that passes those parts to SetParts
 * and, for windows and buttons with clicks, attaches the handlers. Registration has to happen
 * before a template naming these types is instantiated. The layout types form a smaller set that
 * can be registered alone, and the full registration includes it.
 */
#include "game/InAppPurchases/ProposalsLadder/Views/LadderTemplateTypes.h"

#include "framework/Shared/Ui/TemplateButtons.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/InAppPurchases/ProposalsLadder/Views/LadderProposalViews.h"
#include "game/InAppPurchases/ProposalsLadder/Views/ProposalsLadderButtons.h"
#include "game/InAppPurchases/ProposalsLadder/Views/ProposalsLadderWindow.h"
#include "game/Shared/Views/TemplateParts.h"

namespace Game::InAppPurchases {
namespace {

using Corvath::Ui::UiTemplateTypes;
using json = nlohmann::json;

// Takes the base Window, so the rewards window and the ladder window share it: a click on a button
// listed under "closeButtons" calls Close on the window it was wired for.
void CloseLadderWindowOn(const engine::TemplateContext& c, const json& p, Corvath::Ui::Window& window) {
  TemplateParts::OnButtonsClick(c, p, "closeButtons", window, [](Corvath::Ui::Window& w) { w.Close(); });
}

// Serves both the button on the home screen and the button window, as both take the same
// LadderButtonFace parts.
LadderButtonFace::Parts ReadLadderButtonParts(const engine::TemplateContext& c, const json& p) {
  LadderButtonFace::Parts parts;
  // This is the object as a whole, not its Button component. The click is wired apart from it,
  // through the "openButton" property.
  parts.button = TemplateParts::Object(c, p, "button");
  parts.icon = TemplateParts::Optional<engine::Image>(c, p, "icon");
  parts.timerText = TemplateParts::Optional<engine::Text>(c, p, "timerText");
  // The freshly built struct supplies its own fallback, so a default is written only in the
  // header. A missing key keeps that default without any message, while a value of the wrong JSON
  // type makes nlohmann's value() throw. The other readers follow the same pattern.
  parts.timerTextFormat = p.value("timerTextFormat", parts.timerTextFormat);
  return parts;
}

// The JSON keys are spelled like the fields of Parts. Renaming a key here without changing the
// templates silently brings back the default for texts and numbers.
LadderProposalView::Parts ReadLadderCardParts(const engine::TemplateContext& c, const json& p) {
  LadderProposalView::Parts parts;
  parts.itemContainer = TemplateParts::Transform(c, p, "itemContainer");
  parts.proposalBackgroundImage = TemplateParts::Optional<engine::Image>(c, p, "proposalBackgroundImage");
  // Parts that are only switched on and off are read as objects, while those whose text, sprite or
  // animation is used are read as components.
  parts.fader = TemplateParts::Object(c, p, "fader");
  parts.mainBodyAnimation = TemplateParts::Optional<engine::TweenAnimation>(c, p, "mainBodyAnimation");
  parts.buttonAnimation = TemplateParts::Optional<engine::TweenAnimation>(c, p, "buttonAnimation");
  parts.lockedButtonAnimation = p.value("lockedButtonAnimation", parts.lockedButtonAnimation);
  parts.collectedIcon = TemplateParts::Object(c, p, "collectedIcon");
  parts.collectedIconAnimation = TemplateParts::Optional<engine::TweenAnimation>(c, p, "collectedIconAnimation");
  parts.getProposalButton = TemplateParts::Optional<engine::Button>(c, p, "getProposalButton");
  parts.getProposalButtonLockIcon = TemplateParts::Object(c, p, "getProposalButtonLockIcon");
  parts.adIcon = TemplateParts::Object(c, p, "adIcon");
  parts.coinsIcon = TemplateParts::Object(c, p, "coinsIcon");
  parts.getProposalButtonBg = TemplateParts::Optional<engine::Image>(c, p, "getProposalButtonBg");
  parts.getProposalButtonCanvasGroup =
      TemplateParts::Optional<engine::CanvasGroup>(c, p, "getProposalButtonCanvasGroup");
  parts.getProposalButtonPriceText = TemplateParts::Optional<engine::Text>(c, p, "getProposalButtonPriceText");
  // Each format belongs to one way of paying. The one for ads has two places, payment and price,
  // so its default "{0}/{1}" shows "1/3" for one ad watched out of three.
  parts.iapPriceTextFormat = p.value("iapPriceTextFormat", parts.iapPriceTextFormat);
  parts.coinsPriceTextFormat = p.value("coinsPriceTextFormat", parts.coinsPriceTextFormat);
  parts.rewardedPriceTextFormat = p.value("rewardedPriceTextFormat", parts.rewardedPriceTextFormat);
  parts.glareAnimation = TemplateParts::Optional<engine::TweenAnimation>(c, p, "glareAnimation");
  // The type of the fallback decides the type that is read, so a whole number such as 3 in the
  // JSON arrives as 3.0f.
  parts.delayGlareAnimation = p.value("delayGlareAnimation", parts.delayGlareAnimation);
  parts.buttonIdleAnimationDuration = p.value("buttonIdleAnimationDuration", parts.buttonIdleAnimationDuration);
  parts.buttonIdleAnimationCooldown = p.value("buttonIdleAnimationCooldown", parts.buttonIdleAnimationCooldown);
  parts.buttonScaleOutAnimationDuration =
      p.value("buttonScaleOutAnimationDuration", parts.buttonScaleOutAnimationDuration);
  return parts;
}

LadderProposalConnection::Parts ReadLadderConnectionParts(const engine::TemplateContext& c, const json& p) {
  LadderProposalConnection::Parts parts;
  parts.line = TemplateParts::Optional<engine::Image>(c, p, "line");
  parts.background = TemplateParts::Optional<engine::Image>(c, p, "background");
  parts.mainIcon = TemplateParts::Optional<engine::Image>(c, p, "mainIcon");
  // The sprite names come in pairs, one for the locked and one for the unlocked state. The header
  // gives them no default, so unlike the card's formats they have to come from the template.
  parts.lockedLine = p.value("lockedLine", parts.lockedLine);
  parts.unlockedLine = p.value("unlockedLine", parts.unlockedLine);
  parts.lockedBg = p.value("lockedBg", parts.lockedBg);
  parts.unlockedBg = p.value("unlockedBg", parts.unlockedBg);
  parts.lockImage = p.value("lockImage", parts.lockImage);
  parts.checkmarkImage = p.value("checkmarkImage", parts.checkmarkImage);
  parts.mainBodyAnimation = TemplateParts::Optional<engine::TweenAnimation>(c, p, "mainBodyAnimation");
  return parts;
}

LadderProposalRewardsWindow::Parts ReadLadderRewardsParts(const engine::TemplateContext& c, const json& p) {
  LadderProposalRewardsWindow::Parts parts;
  // This names another template, from which the rows are made, and not an object within the
  // window. The rows go under itemsParent.
  parts.itemView = p.value("itemView", parts.itemView);
  parts.itemsParent = TemplateParts::Transform(c, p, "itemsParent");
  parts.buttonCanvasGroup = TemplateParts::Optional<engine::CanvasGroup>(c, p, "buttonCanvasGroup");
  parts.buttonFadeInDelay = p.value("buttonFadeInDelay", parts.buttonFadeInDelay);
  parts.buttonFadeInDuration = p.value("buttonFadeInDuration", parts.buttonFadeInDuration);
  parts.itemsAnimationsDelay = p.value("itemsAnimationsDelay", parts.itemsAnimationsDelay);
  parts.itemScaleInDuration = p.value("itemScaleInDuration", parts.itemScaleInDuration);
  // The ease is an enum, so it goes through a reader of its own instead of value(), with the
  // struct's OutBack as the fallback.
  parts.itemScaleInEase = TemplateParts::Ease(p, "itemScaleInEase", parts.itemScaleInEase);
  return parts;
}

// The close buttons aren't among these parts. The registration attaches them from the same JSON
// once SetParts has run.
ProposalsLadderWindow::Parts ReadLadderWindowParts(const engine::TemplateContext& c, const json& p) {
  ProposalsLadderWindow::Parts parts;
  parts.ladderProposalsParent = TemplateParts::Transform(c, p, "ladderProposalsParent");
  parts.delayProposalAnimation = p.value("delayProposalAnimation", parts.delayProposalAnimation);
  parts.scrollRect = TemplateParts::Optional<engine::ScrollRect>(c, p, "scrollRect");
  parts.content = TemplateParts::Optional<engine::RectTransform>(c, p, "content");
  parts.scrollDuration = p.value("scrollDuration", parts.scrollDuration);
  parts.startScrollDelay = p.value("startScrollDelay", parts.startScrollDelay);
  parts.scrollDelay = p.value("scrollDelay", parts.scrollDelay);
  return parts;
}

}  // namespace

void RegisterLadderLayoutTypes(engine::ComponentRegistry& registry) {
  UiTemplateTypes::RegisterTweenAnimation(registry);
  registry.Register<StarsAnimation>("StarsAnimation",
                                    [](StarsAnimation& stars, const json& p, const engine::TemplateContext& c) {
                                      stars.SetStars(TemplateParts::List<engine::Image>(c, p, "stars"));
                                      const auto bounds = p.value("fadeDuration", std::vector<float>{0.8f, 1.6f});
                                      // Only a list of exactly two numbers is taken, the shortest
                                      // fade first: [1, 2] gives fades between 1 and 2 seconds.
                                      // With one or three entries the component keeps the bounds
                                      // it was built with.
                                      if (bounds.size() == 2) stars.SetFadeDuration(bounds[0], bounds[1]);
                                    });
}

// Registers the layout types itself, so one call covers every ladder template, including those
// that play tweens or stars.
void RegisterLadderTemplates(engine::ComponentRegistry& registry) {
  RegisterLadderLayoutTypes(registry);
  // Registered as injected because the card has an Inject method: it needs the template store to
  // make its reward rows from the template named in Init.
  UiTemplateTypes::RegisterInjected<LadderProposalView>(
      registry, "LadderProposalView", [](LadderProposalView& view, const json& p, const engine::TemplateContext& c) {
        view.SetParts(ReadLadderCardParts(c, p));
      });
  registry.Register<LadderProposalItemView>(
      "LadderProposalItemView", [](LadderProposalItemView& view, const json& p, const engine::TemplateContext& c) {
        // Designated initializers must follow the order in which Parts declares its fields. There
        // is no Parts object to take the fallback from here, so "x{0}" repeats the header's
        // default and has to be changed together with it.
        view.SetParts({.countText = TemplateParts::Optional<engine::Text>(c, p, "countText"),
                       .counterTextFormat = p.value("counterTextFormat", std::string("x{0}")),
                       .iconImage = TemplateParts::Optional<engine::Image>(c, p, "iconImage"),
                       .checkmarkImage = TemplateParts::Object(c, p, "checkmarkImage")});
      });
  // Plain registration is enough, since the connector receives its signal bus through Init and has
  // no Inject method.
  registry.Register<LadderProposalConnection>(
      "LadderProposalConnection",
      [](LadderProposalConnection& connection, const json& p, const engine::TemplateContext& c) {
        connection.SetParts(ReadLadderConnectionParts(c, p));
      });
  registry.Register<LadderProposalRewardItemView>(
      "LadderProposalRewardItemView",
      [](LadderProposalRewardItemView& view, const json& p, const engine::TemplateContext& c) {
        // The icon comes before the counter here, the reverse of the card's row, because this
        // Parts struct declares them in that order.
        view.SetParts({.iconImage = TemplateParts::Optional<engine::Image>(c, p, "iconImage"),
                       .counter = TemplateParts::Optional<engine::Text>(c, p, "counter"),
                       .counterTextFormat = p.value("counterTextFormat", std::string("x{0}"))});
      });
  UiTemplateTypes::RegisterWindow<LadderProposalRewardsWindow>(
      registry, "LadderProposalRewardsWindow",
      [](LadderProposalRewardsWindow& window, const json& p, const engine::TemplateContext& c) {
        window.SetParts(ReadLadderRewardsParts(c, p));
        // The close buttons are wired when the template is set up, before Init gives the window
        // its rows. The window's canvas group keeps the claim button from being pressed until it
        // has faded in.
        CloseLadderWindowOn(c, p, window);
      });
  // Needs no callback, as the class adds no parts of its own. No close buttons are wired either,
  // so the window has to be closed from code.
  UiTemplateTypes::RegisterWindow<PurchaseProgressWindow>(registry, "PurchaseProgressWindow");
  UiTemplateTypes::RegisterWindow<ProposalsLadderWindow>(
      registry, "ProposalsLadderWindow",
      [](ProposalsLadderWindow& window, const json& p, const engine::TemplateContext& c) {
        window.SetParts(ReadLadderWindowParts(c, p));
        CloseLadderWindowOn(c, p, window);
      });
  // The two properties have different jobs: "button" is the object that the parts hold, and
  // "openButton" is the one whose click opens the ladder.
  UiTemplateTypes::RegisterInjected<ProposalsLadderButton>(
      registry, "ProposalsLadderButton",
      [](ProposalsLadderButton& button, const json& p, const engine::TemplateContext& c) {
        button.SetParts(ReadLadderButtonParts(c, p));
        Corvath::Ui::OnTemplateButtonClick(c, p, "openButton", button,
                                           [](ProposalsLadderButton& b) { b.OpenProposalsLadder(); });
      });
  // Uses the same JSON keys as the home button. The callback captures nothing and receives the
  // window as its argument.
  UiTemplateTypes::RegisterWindow<ProposalsLadderButtonWindow>(
      registry, "ProposalsLadderButtonWindow",
      [](ProposalsLadderButtonWindow& window, const json& p, const engine::TemplateContext& c) {
        window.SetParts(ReadLadderButtonParts(c, p));
        Corvath::Ui::OnTemplateButtonClick(c, p, "openButton", window,
                                           [](ProposalsLadderButtonWindow& w) { w.OpenProposalsLadder(); });
      });
}

}  // namespace Game::InAppPurchases
