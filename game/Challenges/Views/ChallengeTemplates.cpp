/*
 * Connects the type names used in UI templates to the challenge windows, the cards and the views
 * below them. RegisterChallengeTemplates gives the registry a name and a configure function for
 * these types; that function reads the component's JSON properties, resolves the paths in them
 * through the TemplateContext, and passes the results to SetParts or hooks up button clicks. Many
 * parts are optional and may be null, so the views have to cope without them. A card's five state
 * views and the progress window's level number are required, and a missing one ends in a
 * TemplateError.
 */
#include "game/Challenges/Views/ChallengeTemplates.h"

#include <optional>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/ui/Button.h"
#include "framework/Shared/Ui/Components/OneClickButton.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Challenges/Views/ChallengeCompletedWindow.h"
#include "game/Challenges/Views/ChallengePauseWindow.h"
#include "game/Challenges/Views/ChallengeUnlockedWindow.h"
#include "game/Challenges/Views/ChallengeStateViews.h"
#include "game/Challenges/Views/ChallengeView.h"
#include "game/Challenges/Views/ChallengesReminder.h"
#include "game/Challenges/Views/ChallengesScreen.h"
#include "game/Challenges/Views/ChallengesProgressWindow.h"
#include "game/Challenges/Views/StarsPanel.h"
#include "game/Challenges/Views/UnlockChallengesDebug.h"
#include "game/Shared/Views/Carousel/CarouselWindow.h"
#include "game/Shared/Views/TemplateParts.h"
#include "game/Shared/Views/Windows/ShellWindows.h"

namespace Game {

namespace {

using engine::TemplateContext;
using nlohmann::json;

// Both lists may hold several buttons and a button may be pressed twice; the window's own
// answered_ flag lets the first answer through and drops the rest.
void ConfigureUnlocked(ChallengeUnlockedWindow& window, const json& p, const TemplateContext& context) {
  TemplateParts::OnButtonsClick(context, p, "goButtons", window,
                                [](ChallengeUnlockedWindow& self) { self.OpenChallengesWindow(); });
  TemplateParts::OnButtonsClick(context, p, "skipButtons", window, [](ChallengeUnlockedWindow& self) { self.Skip(); });
}

// "ChallengeCompletedWindow": "continueText", "alphaFaders", "buttons", "starsPanel", "coinsPanel",
// "boostCoinsButton", "tapElement" and its "tapElementMiddleHeight", "continueButtons", "homeButtons".
template <class T>
void ConfigureCompleted(T& window, const json& p, const TemplateContext& context) {
  // Designated initializers have to follow the declaration order of the parts struct, so a new
  // part goes in at the same position in both places. Without "tapElementMiddleHeight" the height
  // is 0.
  window.SetParts({.continueText = TemplateParts::Optional<engine::Text>(context, p, "continueText"),
                   .alphaFaders = TemplateParts::List<AlphaFader>(context, p, "alphaFaders"),
                   .buttons = TemplateParts::Objects(context, p, "buttons"),
                   .starsPanel = TemplateParts::Optional<StarsPanel>(context, p, "starsPanel"),
                   .coinsPanel = TemplateParts::Optional<CoinsPanel>(context, p, "coinsPanel"),
                   .boostCoinsButton = TemplateParts::Optional<BoostCoinsButton>(context, p, "boostCoinsButton"),
                   .tapElement = TemplateParts::Optional<engine::RectTransform>(context, p, "tapElement"),
                   .tapElementMiddleHeight = p.value("tapElementMiddleHeight", 0.0F)});
  // The handlers take T&, so the same body serves the plain window and the Mrec one, each calling
  // Continue and GoToHome on its own type.
  TemplateParts::OnButtonsClick(context, p, "continueButtons", window, [](T& self) { self.Continue(); });
  TemplateParts::OnButtonsClick(context, p, "homeButtons", window, [](T& self) { self.GoToHome(); });
}

// "StarsPanel": "filledStars" (paths, in order), "group" (the canvas group faded in), "fadeInDuration".
void ConfigureStars(StarsPanel& panel, const json& p, const TemplateContext& context) {
  // The fallback duration comes from the panel's own constant, so a template states a duration
  // just to differ from it.
  panel.SetParts(TemplateParts::Objects(context, p, "filledStars"),
                 TemplateParts::Optional<engine::CanvasGroup>(context, p, "group"),
                 p.value("fadeInDuration", StarsPanel::DefaultFadeInDuration));
}

// "ChallengeModeButtons": "mode" (a mode's name), "objects" (paths).
void ConfigureModeButtons(ChallengeModeButtons& buttons, const json& p, const TemplateContext& context) {
  // Leaving "mode" out means "Sort". A name that is given but matches no GameMode is not replaced
  // by that default: EnumFromName comes back empty and the template fails with the wrong name in
  // the message.
  const std::string name = p.value("mode", std::string("Sort"));
  const std::optional<GameMode> mode = engine::EnumFromName<GameMode>(name);
  if (!mode) throw engine::TemplateError(context.Describe("no game mode named '" + name + "'"));
  buttons.SetParts(*mode, TemplateParts::Objects(context, p, "objects"));
}

// Finds a component that the template must provide, from the path stored under the key. It returns
// a reference, so callers can take its address and hand on a pointer that is not null. The
// progress window uses it for its level number as well as the card for its views.
template <class T>
T& StateView(const TemplateContext& context, const json& p, const char* key) {
  // at() would also throw on a missing key, but with the JSON library's message; checking first
  // lets the error name the view that is absent.
  if (!p.contains(key)) {
    throw engine::TemplateError(context.Describe(std::string("a card needs its '") + key + "' view"));
  }
  return context.RequireComponent<T>(p.at(key).get<std::string>());
}

// "ChallengeView": the paths of its five state views, "notAvailable", "locked", "unlocked", "completed" and
// "completePrevious".
void ConfigureCard(ChallengeView& card, const json& p, const TemplateContext& context) {
  // None of the five may be left out: ChallengeView calls Initialize on them without a null check,
  // on three of them while it is being initialized and on the other two when their state comes up.
  card.SetParts({.notAvailable = &StateView<ChallengeViewNotAvailable>(context, p, "notAvailable"),
                 .locked = &StateView<ChallengeViewLocked>(context, p, "locked"),
                 .unlocked = &StateView<ChallengeViewUnlocked>(context, p, "unlocked"),
                 .completed = &StateView<ChallengeViewCompleted>(context, p, "completed"),
                 .completePrevious = &StateView<ChallengeViewCompletePrevious>(context, p, "completePrevious")});
}

// The state views: "numberText"; the not-available one "reachText"; the locked one "unlockButton", "priceText",
// "rewardText" and "fader" (an AlphaFader); the unlocked and completed ones "playButton" (a OneClickButton) and
// "starsPanel", the unlocked one "rewardText".
void ConfigureNotAvailable(ChallengeViewNotAvailable& view, const json& p, const TemplateContext& context) {
  // Both arguments are Text pointers, so swapping them would still compile and put the level hint
  // where the number belongs.
  view.SetParts(TemplateParts::Optional<engine::Text>(context, p, "numberText"),
                TemplateParts::Optional<engine::Text>(context, p, "reachText"));
}

// With "numberText" left out the view still works, because SetChallengeCardText skips a null text.
void ConfigureCompletePrevious(ChallengeViewCompletePrevious& view, const json& p, const TemplateContext& context) {
  view.SetParts(TemplateParts::Optional<engine::Text>(context, p, "numberText"));
}

// Supplies the places to write to, not the values: number, price and reward come later, when the
// card calls the view's Initialize.
void ConfigureLocked(ChallengeViewLocked& view, const json& p, const TemplateContext& context) {
  view.SetParts({.unlockButton = TemplateParts::Optional<engine::Button>(context, p, "unlockButton"),
                 .number = TemplateParts::Optional<engine::Text>(context, p, "numberText"),
                 .price = TemplateParts::Optional<engine::Text>(context, p, "priceText"),
                 .reward = TemplateParts::Optional<engine::Text>(context, p, "rewardText"),
                 .fader = TemplateParts::Optional<AlphaFader>(context, p, "fader")});
}

// Serves the unlocked and the completed view, which inherit the same SetParts from
// ChallengePlayView. T stays the concrete view so that each instantiation fits the type it is
// registered for. The completed view's Initialize takes no reward, so its template has no need of
// "rewardText".
template <class T>
void ConfigurePlayView(T& view, const json& p, const TemplateContext& context) {
  view.SetParts({.playButton = TemplateParts::Optional<Corvath::Ui::OneClickButton>(context, p, "playButton"),
                 .number = TemplateParts::Optional<engine::Text>(context, p, "numberText"),
                 .stars = TemplateParts::Optional<StarsPanel>(context, p, "starsPanel"),
                 .reward = TemplateParts::Optional<engine::Text>(context, p, "rewardText")});
}

// "ChallengesScreen": "cardsParent", "scroll" (a ScrollRect), "page" (the CarouselWindow whose activation
// tells the page tutorial and scrolls the list to its top).
void ConfigureScreen(ChallengesScreen& screen, const json& p, const TemplateContext& context) {
  screen.SetParts(TemplateParts::Object(context, p, "cardsParent"),
                  TemplateParts::Optional<engine::ScrollRect>(context, p, "scroll"));
  // A screen without a "page" is still configured; it just gets no activation listener.
  if (auto* page = TemplateParts::Optional<CarouselWindow>(context, p, "page")) {
    // The listener belongs to the page, which may outlive the screen, so it holds a weak handle
    // and does nothing once the screen is gone. A raw pointer could dangle here.
    page->OnActivate().AddListener([self = engine::MakeWeak(&screen)] {
      if (!self) return;
      self->SendChallengesPageOpened();
      self->SetNormalizedPosition();
    });
  }
}

// "UnlockChallengesDebug": "unlockButtons" (paths) that unlock every card.
void ConfigureDebugUnlock(UnlockChallengesDebug& control, const json& p, const TemplateContext& context) {
  TemplateParts::OnButtonsClick(context, p, "unlockButtons", control,
                                [](UnlockChallengesDebug& self) { self.Unlock(); });
}

}  // namespace

// The way into ConfigureCompleted from other source files, since the template itself sits in the
// unnamed namespace. A derived window can pass itself as the base type and then read its own extra
// properties.
void ConfigureChallengeCompletedWindow(ChallengeCompletedWindow& window, const json& properties,
                                       const TemplateContext& context) {
  ConfigureCompleted(window, properties, context);
}

// The strings are the names templates refer to, so renaming one means changing the templates that
// use it too.
void RegisterChallengeTemplates(engine::ComponentRegistry& registry) {
  using Corvath::Ui::UiTemplateTypes;
  UiTemplateTypes::RegisterWindow<ChallengeUnlockedWindow>(registry, "ChallengeUnlockedWindow", ConfigureUnlocked);
  // The two completed windows share one configure template but are registered under separate
  // names, each with its own instantiation.
  UiTemplateTypes::RegisterWindow<ChallengeCompletedWindow>(registry, "ChallengeCompletedWindow",
                                                            ConfigureCompleted<ChallengeCompletedWindow>);
  UiTemplateTypes::RegisterWindow<ChallengeCompletedWindowMrec>(registry, "ChallengeCompletedWindowMrec",
                                                                ConfigureCompleted<ChallengeCompletedWindowMrec>);
  registry.Register<StarsPanel>("StarsPanel", ConfigureStars);
  UiTemplateTypes::RegisterWindow<ChallengePauseWindow>(registry, "ChallengePauseWindow", ConfigurePauseWindow);
  UiTemplateTypes::RegisterWindow<ChallengesProgressWindow>(
      registry, "ChallengesProgressWindow",
      [](ChallengesProgressWindow& window, const json& p, const TemplateContext& context) {
        window.SetLevelNumber(&StateView<LevelNumber>(context, p, "levelNumber"));
      });
  UiTemplateTypes::RegisterInjected<ChallengeModeButtons>(registry, "ChallengeModeButtons", ConfigureModeButtons);
  UiTemplateTypes::RegisterInjected<ChallengeView>(registry, "ChallengeView", ConfigureCard);
  // The card and the sale view take services through Inject and so go through RegisterInjected.
  // This view, like the other three state views, has no Inject of its own and is filled by
  // SetParts alone, so the plain Register is enough.
  registry.Register<ChallengeViewNotAvailable>("ChallengeViewNotAvailable", ConfigureNotAvailable);
  registry.Register<ChallengeViewCompletePrevious>("ChallengeViewCompletePrevious", ConfigureCompletePrevious);
  UiTemplateTypes::RegisterInjected<ChallengeViewLocked>(registry, "ChallengeViewLocked", ConfigureLocked);
  registry.Register<ChallengeViewUnlocked>("ChallengeViewUnlocked", ConfigurePlayView<ChallengeViewUnlocked>);
  registry.Register<ChallengeViewCompleted>("ChallengeViewCompleted", ConfigurePlayView<ChallengeViewCompleted>);
  UiTemplateTypes::RegisterInjected<ChallengesScreen>(registry, "ChallengesScreen", ConfigureScreen);
  UiTemplateTypes::RegisterInjected<ChallengesReminder>(registry, "ChallengesReminder", ConfigureReminder);
  UiTemplateTypes::RegisterInjected<UnlockChallengesDebug>(registry, "UnlockChallengesDebug", ConfigureDebugUnlock);
}

}  // namespace Game
