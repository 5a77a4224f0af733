#include "game/Challenges/Views/ChallengeTemplates.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/ui/Button.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Challenges/Views/ChallengeCompletedWindow.h"
#include "game/Challenges/Views/ChallengePauseWindow.h"
#include "game/Challenges/Views/ChallengeUnlockedWindow.h"
#include "game/Challenges/Views/ChallengeView.h"
#include "game/Challenges/Views/ChallengesReminder.h"
#include "game/Challenges/Views/ChallengesScreen.h"
#include "game/Challenges/Views/ChallengesProgressWindow.h"
#include "game/Challenges/Views/StarsPanel.h"
#include "game/Shared/Views/Carousel/CarouselWindow.h"
#include "game/Shared/Views/TemplateParts.h"
#include "game/Shared/Views/Windows/ShellWindows.h"

namespace Game {

namespace {

using engine::TemplateContext;
using nlohmann::json;

template <class T, class F>
void OnButtonsClick(const TemplateContext& context, const json& p, const char* key, T& window, F action) {
  for (engine::Button* button : TemplateParts::List<engine::Button>(context, p, key)) {
    button->OnClick().AddListener([self = engine::MakeWeak(&window), action] {
      if (self) action(*self.Get());
    });
  }
}

void ConfigureUnlocked(ChallengeUnlockedWindow& window, const json& p, const TemplateContext& context) {
  OnButtonsClick(context, p, "goButtons", window, [](ChallengeUnlockedWindow& self) { self.OpenChallengesWindow(); });
  OnButtonsClick(context, p, "skipButtons", window, [](ChallengeUnlockedWindow& self) { self.Skip(); });
}

// "ChallengeCompletedWindow": "continueText", "alphaFaders", "buttons", "starsPanel", "coinsPanel",
// "boostCoinsButton", "tapElement" and its "tapElementMiddleHeight", "continueButtons", "homeButtons".
template <class T>
void ConfigureCompleted(T& window, const json& p, const TemplateContext& context) {
  window.SetParts({.continueText = TemplateParts::Optional<engine::Text>(context, p, "continueText"),
                   .alphaFaders = TemplateParts::List<AlphaFader>(context, p, "alphaFaders"),
                   .buttons = TemplateParts::Objects(context, p, "buttons"),
                   .starsPanel = TemplateParts::Optional<StarsPanel>(context, p, "starsPanel"),
                   .coinsPanel = TemplateParts::Optional<CoinsPanel>(context, p, "coinsPanel"),
                   .boostCoinsButton = TemplateParts::Optional<BoostCoinsButton>(context, p, "boostCoinsButton"),
                   .tapElement = TemplateParts::Optional<engine::RectTransform>(context, p, "tapElement"),
                   .tapElementMiddleHeight = p.value("tapElementMiddleHeight", 0.0F)});
  OnButtonsClick(context, p, "continueButtons", window, [](T& self) { self.Continue(); });
  OnButtonsClick(context, p, "homeButtons", window, [](T& self) { self.GoToHome(); });
}

// "StarsPanel": "filledStars" (paths, in order), "group" (the canvas group faded in), "fadeInDuration".
void ConfigureStars(StarsPanel& panel, const json& p, const TemplateContext& context) {
  panel.SetParts(TemplateParts::Objects(context, p, "filledStars"),
                 TemplateParts::Optional<engine::CanvasGroup>(context, p, "group"),
                 p.value("fadeInDuration", StarsPanel::DefaultFadeInDuration));
}

// "ChallengeModeButtons": "mode" (a mode's name), "objects" (paths).
void ConfigureModeButtons(ChallengeModeButtons& buttons, const json& p, const TemplateContext& context) {
  const std::string name = p.value("mode", std::string("Sort"));
  const std::optional<GameMode> mode = engine::EnumFromName<GameMode>(name);
  if (!mode) throw engine::TemplateError(context.Describe("no game mode named '" + name + "'"));
  buttons.SetParts(*mode, TemplateParts::Objects(context, p, "objects"));
}

// "ChallengeView": "states" (five paths: not available, locked, unlocked, completed, complete previous),
// "numberTexts", "reachText", "priceText", "rewardTexts", "buyButton", "playButtons", "starsPanels".
void ConfigureCard(ChallengeView& card, const json& p, const TemplateContext& context) {
  const std::vector<engine::GameObject*> states = TemplateParts::Objects(context, p, "states");
  if (states.size() != 5) throw engine::TemplateError(context.Describe("a card needs five state views"));
  ChallengeViewParts parts;
  std::copy(states.begin(), states.end(), parts.states.begin());
  parts.numberTexts = TemplateParts::List<engine::Text>(context, p, "numberTexts");
  parts.reachText = TemplateParts::Optional<engine::Text>(context, p, "reachText");
  parts.priceText = TemplateParts::Optional<engine::Text>(context, p, "priceText");
  parts.rewardTexts = TemplateParts::List<engine::Text>(context, p, "rewardTexts");
  parts.buyButton = TemplateParts::Optional<engine::Button>(context, p, "buyButton");
  parts.playButtons = TemplateParts::List<engine::Button>(context, p, "playButtons");
  parts.starsPanels = TemplateParts::List<StarsPanel>(context, p, "starsPanels");
  card.SetParts(std::move(parts));
}

// "ChallengesScreen": "cardsParent", "scroll" (a ScrollRect), "page" (the CarouselWindow whose activation
// tells the page tutorial and scrolls the list to its top).
void ConfigureScreen(ChallengesScreen& screen, const json& p, const TemplateContext& context) {
  screen.SetParts(TemplateParts::Object(context, p, "cardsParent"),
                  TemplateParts::Optional<engine::ScrollRect>(context, p, "scroll"));
  if (auto* page = TemplateParts::Optional<CarouselWindow>(context, p, "page")) {
    page->OnActivate().AddListener([self = engine::MakeWeak(&screen)] {
      if (!self) return;
      self->SendChallengesPageOpened();
      self->SetNormalizedPosition();
    });
  }
}

}  // namespace

void RegisterChallengeTemplates(engine::ComponentRegistry& registry) {
  using Corvath::Ui::UiTemplateTypes;
  UiTemplateTypes::RegisterWindow<ChallengeUnlockedWindow>(registry, "ChallengeUnlockedWindow", ConfigureUnlocked);
  UiTemplateTypes::RegisterWindow<ChallengeCompletedWindow>(registry, "ChallengeCompletedWindow",
                                                            ConfigureCompleted<ChallengeCompletedWindow>);
  UiTemplateTypes::RegisterWindow<ChallengeCompletedWindowMrec>(registry, "ChallengeCompletedWindowMrec",
                                                                ConfigureCompleted<ChallengeCompletedWindowMrec>);
  registry.Register<StarsPanel>("StarsPanel", ConfigureStars);
  UiTemplateTypes::RegisterWindow<ChallengePauseWindow>(registry, "ChallengePauseWindow", ConfigurePauseWindow);
  UiTemplateTypes::RegisterWindow<ChallengesProgressWindow>(
      registry, "ChallengesProgressWindow",
      [](ChallengesProgressWindow& window, const json& p, const TemplateContext& context) {
        window.SetLevelNumber(&context.RequireComponent<LevelNumber>(p.at("levelNumber").get<std::string>()));
      });
  UiTemplateTypes::RegisterInjected<ChallengeModeButtons>(registry, "ChallengeModeButtons", ConfigureModeButtons);
  UiTemplateTypes::RegisterInjected<ChallengeView>(registry, "ChallengeView", ConfigureCard);
  UiTemplateTypes::RegisterInjected<ChallengesScreen>(registry, "ChallengesScreen", ConfigureScreen);
  UiTemplateTypes::RegisterInjected<ChallengesReminder>(registry, "ChallengesReminder", ConfigureReminder);
}

}  // namespace Game
