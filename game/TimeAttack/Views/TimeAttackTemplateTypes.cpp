/*
 * Teaches the template system to build the time-attack windows and parts from their JSON
 * properties. RegisterTimeAttackTemplates pairs each type name with a configure function, which
 * looks up the referenced parts and hands them to the component through its setters. These
 * functions also connect the buttons' events to the windows. Such listeners hold weak references
 * and check them when they run, so an event that arrives after its target is gone does nothing.
 */
#include "game/TimeAttack/Views/TimeAttackTemplateTypes.h"

#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Challenges/Views/ChallengeTemplates.h"
#include "game/Shared/Views/TemplateParts.h"
#include "game/Shared/Views/Windows/AdditionalLevelRewardButton.h"
#include "game/TimeAttack/Views/GetExtraBottleForRewardButton.h"
#include "game/TimeAttack/Views/TimeAttackCompletedWindow.h"
#include "game/TimeAttack/Views/TimeAttackExtraBottleDebugSettings.h"
#include "game/TimeAttack/Views/TimeAttackExtraBottleOfferWindow.h"
#include "game/TimeAttack/Views/TimeAttackProgressWindow.h"

namespace Game {
namespace {

using engine::TemplateContext;
using nlohmann::json;

// The completed window's parts, and "simpleContinueElements", the two bonus containers,
// "rouletteAdditionalLevelRewardView", "additionalCoinsRewardText", "levelScoreMovementAnimation" and the
// "bonusButtons" whose granted ad raises the reward.
template <class T>
void ConfigureTimeAttackCompleted(T& window, const json& p, const TemplateContext& context) {
  // The parts shared with the challenge's completed window are set by its own function; what
  // follows adds the time attack's.
  ConfigureChallengeCompletedWindow(window, p, context);
  window.SetBonusParts(
      {.simpleContinueElements = TemplateParts::Objects(context, p, "simpleContinueElements"),
       .fixedAmountAdditionalCoinsRewardContainer =
           TemplateParts::Object(context, p, "fixedAmountAdditionalCoinsRewardContainer"),
       .rouletteAdditionalCoinsRewardContainer = TemplateParts::Object(context, p, "rouletteAdditionalCoinsRewardContainer"),
       .rouletteAdditionalLevelRewardView =
           TemplateParts::Optional<RouletteAdditionalLevelRewardView>(context, p, "rouletteAdditionalLevelRewardView"),
       .additionalCoinsRewardText = TemplateParts::Optional<engine::Text>(context, p, "additionalCoinsRewardText"),
       .levelScoreMovementAnimation =
           TemplateParts::Optional<LevelScoreMovementAnimation>(context, p, "levelScoreMovementAnimation")});
  // Several buttons may be listed, and a granted ad on any of them raises this window's reward; an
  // empty list adds no listener.
  for (auto* bonus : TemplateParts::List<AdditionalLevelRewardButton>(context, p, "bonusButtons")) {
    bonus->AdditionalRewardGranted().AddListener([self = engine::MakeWeak(&window)] {
      if (self) self->IncreaseOverallLevelReward();
    });
  }
}

// The heads-up window: "levelNumber" and "UiFader" (the fader of the heads-up parts).
void ConfigureTimeAttackProgress(TimeAttackProgressWindow& window, const json& p, const TemplateContext& context) {
  // Parts read through Optional may be null. For the fader that is a valid choice: the window then
  // falls back to its own.
  window.SetLevelNumber(TemplateParts::Optional<LevelNumber>(context, p, "levelNumber"));
  window.SetUiFader(TemplateParts::Optional<Corvath::Ui::UiFader>(context, p, "UiFader"));
}

// The offer window: "warningContainer", "animation" (a WindowOpeningAnimation), "claimButton",
// "delayClaimBtn" (seconds) and "declineButton", which closes it without the offer.
void ConfigureExtraBottleOffer(TimeAttackExtraBottleOfferWindow& window, const json& p, const TemplateContext& context) {
  window.SetParts({.warningContainer = TemplateParts::Object(context, p, "warningContainer"),
                   .animation = TemplateParts::Optional<WindowOpeningAnimation>(context, p, "animation"),
                   .claimButton = TemplateParts::Object(context, p, "claimButton"),
                   .delayClaimBtn = p.value("delayClaimBtn", TimeAttackExtraBottleOfferWindow::DefaultClaimDelay)});
  // A template without a decline button is accepted; the window then just has no such listener.
  if (auto* decline = TemplateParts::Optional<engine::Button>(context, p, "declineButton")) {
    decline->OnClick().AddListener([self = engine::MakeWeak(&window)] {
      if (self) self->CloseWithParam(false);
    });
  }
}

// What an action of the offer's button runs on its window: "CloseWithOffer", "CloseWithoutOffer", or nothing.
void WireOfferAction(engine::UiEvent<>& action, const json& p, const char* key, GetExtraBottleForRewardButton& button) {
  const std::string wired = p.value(key, "");
  // An absent key or any other text leaves the action without a listener, so the window stays open
  // when it fires.
  if (wired != "CloseWithOffer" && wired != "CloseWithoutOffer") return;
  // The choice is reduced to a bool now, so the listener does not keep the JSON or its text.
  action.AddListener([self = engine::MakeWeak(&button), used = wired == "CloseWithOffer"] {
    if (!self) return;
    // The window is looked up among the parents when the action fires, not during configuration,
    // so the button does not depend on the window being set up first. Outside such a window the
    // action does nothing.
    if (auto* window = self->GetGameObject().GetComponentInParent<TimeAttackExtraBottleOfferWindow>()) {
      window->CloseWithParam(used);
    }
  });
}

// The offer's button: "Placement", "button", "adsText", and "RewardAction" / "SkipAdAction" (see above).
void ConfigureExtraBottleButton(GetExtraBottleForRewardButton& offer, const json& p, const TemplateContext& context) {
  // The default placement is the name under which the ad is requested when the template gives
  // none.
  offer.SetAdPlacement(p.value("Placement", "TimeAttackExtraBottle"));
  auto* button = TemplateParts::Optional<engine::Button>(context, p, "button");
  offer.SetButton(button);
  offer.SetAdsText(TemplateParts::Optional<engine::Text>(context, p, "adsText"));
  WireOfferAction(offer.RewardAction(), p, "RewardAction", offer);
  WireOfferAction(offer.SkipAdAction(), p, "SkipAdAction", offer);
  // The actions are wired before this return, so they work even without a button; only the click
  // needs one.
  if (button == nullptr) return;
  // The click merely asks for the ad. Whether the offer is taken is decided later, by the reward
  // or skip action.
  button->OnClick().AddListener([self = engine::MakeWeak(&offer)] {
    if (self) self->TryGetTimeAttackExtraBottle();
  });
}

// The debug panel's element: "useCustomValueToggle", "isExtraBottleEnabledToggle", "isExtraBottleForOneTryToggle".
void ConfigureExtraBottleDebug(TimeAttackExtraBottleDebugSettings& debug, const json& p, const TemplateContext& context) {
  // The order of the arguments matters: all three are toggles, so a swap would compile and store
  // one flag in the other's field. A toggle absent from the template arrives as null, which the
  // component accepts.
  debug.SetToggles(TemplateParts::Optional<engine::Toggle>(context, p, "useCustomValueToggle"),
                   TemplateParts::Optional<engine::Toggle>(context, p, "isExtraBottleEnabledToggle"),
                   TemplateParts::Optional<engine::Toggle>(context, p, "isExtraBottleForOneTryToggle"));
}

}  // namespace

// The names are the ones templates use for these types, so changing one here means changing the
// templates too. The registry must have them before a time-attack template is built.
void RegisterTimeAttackTemplates(engine::ComponentRegistry& registry) {
  using Corvath::Ui::UiTemplateTypes;
  UiTemplateTypes::RegisterWindow<TimeAttackCompletedWindow>(registry, "TimeAttackCompletedWindow",
                                                             ConfigureTimeAttackCompleted<TimeAttackCompletedWindow>);
  // The second completed window is a separate type with the same setters, so the configure
  // template is instantiated again for it.
  UiTemplateTypes::RegisterWindow<TimeAttackCompletedWindowMrec>(
      registry, "TimeAttackCompletedWindowMrec", ConfigureTimeAttackCompleted<TimeAttackCompletedWindowMrec>);
  UiTemplateTypes::RegisterWindow<TimeAttackProgressWindow>(registry, "TimeAttackProgressWindow",
                                                            ConfigureTimeAttackProgress);
  UiTemplateTypes::RegisterWindow<TimeAttackExtraBottleOfferWindow>(registry, "TimeAttackExtraBottleOfferWindow",
                                                                    ConfigureExtraBottleOffer);
  // The button and the debug panel are parts, not windows, so they are registered as injected
  // components, which get their services from the container.
  UiTemplateTypes::RegisterInjected<GetExtraBottleForRewardButton>(registry, "GetExtraBottleForRewardButton",
                                                                   ConfigureExtraBottleButton);
  UiTemplateTypes::RegisterInjected<TimeAttackExtraBottleDebugSettings>(registry, "TimeAttackExtraBottleDebugSettings",
                                                                        ConfigureExtraBottleDebug);
}

}  // namespace Game
