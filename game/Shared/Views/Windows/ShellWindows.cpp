/*
 * Connects the names used in UI templates with the window and component types behind them, and
 * turns each template's JSON properties into parts and button handlers. RegisterShellWindows is
 * the way in: it calls one register function per group of windows, and these pair a type name with
 * a configure function. A configure function looks up the objects its properties name, hands them
 * over through SetParts or a similar setter, and hooks the listed buttons to the component's
 * methods. Handlers added by hand mostly hold weak references, since an event may fire after its
 * target is gone. Types another feature may supply are added only if their name is still free, so
 * that feature has to register first.
 */
#include "game/Shared/Views/Windows/ShellWindows.h"

#include "ads/Advertiser/MrecPositionAdjuster.h"
#include "framework/Scripts/Context/AppContext.h"
#include "framework/Shared/Ui/TemplateButtons.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "engine/core/EnumNames.h"
#include "game/Shared/Support/SupportTemplates.h"
#include "game/Shared/Views/GiftBox/GiftBoxWindow.h"
#include "game/Shared/Views/GiftBox/JigsawGalleryGiftBoxWindow.h"
#include "game/Shared/Views/Progress/ProgressTemplates.h"
#include "game/Shared/Views/Reminders/Reminder.h"
#include "game/Shared/Views/TemplateParts.h"
#include "game/Shared/Views/Windows/AdditionalLevelRewardButton.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/Shared/Views/Windows/ReviveButtonTypes.h"

namespace Game {
namespace {

using nlohmann::json;
using engine::TemplateContext;
namespace Parts = TemplateParts;

// A template because the plain and the Mrec window are separate types with the same properties;
// each gets its own instance, and the click handlers receive the window as its real type T.
template <class T>
void ConfigureLevelCompleted(T& window, const json& p, const TemplateContext& context) {
  window.SetParts(
      {.rankPanel = Parts::Optional<RankPanel>(context, p, "rankPanel"),
       .coinsPanel = Parts::Optional<CoinsPanel>(context, p, "coinsPanel"),
       .stagedProgressPanel = Parts::Optional<StagedProgressPanel>(context, p, "stagedProgressPanel"),
       .alphaFaders = Parts::List<engine::CanvasGroup>(context, p, "alphaFaders"),
       .buttons = Parts::Objects(context, p, "buttons"),
       .simpleContinueButton = Parts::Object(context, p, "simpleContinueButton"),
       .fixedAmountAdditionalCoinsRewardContainer =
           Parts::Object(context, p, "fixedAmountAdditionalCoinsRewardContainer"),
       .rouletteAdditionalCoinsRewardContainer = Parts::Object(context, p, "rouletteAdditionalCoinsRewardContainer"),
       .rouletteAdditionalLevelRewardView =
           Parts::Optional<RouletteAdditionalLevelRewardView>(context, p, "rouletteAdditionalLevelRewardView"),
       .additionalCoinsRewardText = Parts::Optional<engine::Text>(context, p, "additionalCoinsRewardText"),
       .levelScoreMovementAnimation =
           Parts::Optional<LevelScoreMovementAnimation>(context, p, "levelScoreMovementAnimation")});
  Parts::OnButtonsClick(context, p, "continueButtons", window, [](T& self) { self.Continue(); });
  Parts::OnButtonsClick(context, p, "homeButtons", window, [](T& self) { self.GoToHome(); });
  Parts::OnButtonsClick(context, p, "galleryButtons", window, [](T& self) { self.GoToJigsawGallery(); });
  Parts::OnButtonsClick(context, p, "challengesButtons", window, [](T& self) { self.GoToChallenges(); });
  // A bonus button does not change the reward itself. It reports the grant, and the window then
  // raises the overall level reward. The window is held weakly because the grant may arrive when
  // it is already gone.
  for (auto* bonus : Parts::List<AdditionalLevelRewardButton>(context, p, "bonusButtons")) {
    bonus->AdditionalRewardGranted().AddListener([self = engine::MakeWeak(&window)] {
      if (self) self->IncreaseOverallLevelReward();
    });
  }
}

// Serves the fixed button directly and the roulette button through ConfigureRouletteButton. A
// template without a placement passes an empty string on.
template <class T>
void ConfigureBonusButton(T& bonus, const json& p, const TemplateContext& context) {
  bonus.SetParts({.placement = p.value("placement", std::string()),
                  .button = Parts::Optional<engine::Button>(context, p, "button"),
                  .adsText = Parts::Optional<engine::Text>(context, p, "adsText")});
}

// The roulette's arrow stops while its ad shows, so the multiplier granted is the one the player saw.
void ConfigureRouletteButton(RouletteAdditionalLevelRewardButton& bonus, const json& p,
                             const TemplateContext& context) {
  // Runs ahead of the check below, so a button whose template names no roulette still gets its
  // placement and texts.
  ConfigureBonusButton(bonus, p, context);
  auto* roulette = Parts::Optional<RouletteAdditionalLevelRewardView>(context, p, "roulette");
  auto* button = Parts::Optional<engine::Button>(context, p, "button");
  if (roulette == nullptr || button == nullptr) return;
  auto weak = engine::MakeWeak(roulette);
  // The arrow halts on the click itself, before the outcome of the ad is known.
  button->OnClick().AddListener([weak] {
    if (weak) weak->PauseArrowsAnimation();
  });
  // Only a cancelled reward sets the arrow moving again; after a grant nothing hooked up here
  // restarts it.
  bonus.AdditionalRewardCancelled().AddListener([weak] {
    if (weak) weak->ResumeArrowsAnimation();
  });
}

// Numbers left out of the template fall back to a maxPosition of 0, a speed of 1 and linear
// easing. The segment template is handed over as a name, not as an object, so nothing is looked up
// for it here.
void ConfigureRoulette(RouletteAdditionalLevelRewardView& view, const json& p, const TemplateContext& context) {
  view.SetParts({.barSegmentTemplate = p.value("barSegmentTemplate", std::string()),
                 .bar = Parts::Optional<engine::RectTransform>(context, p, "bar"),
                 .arrows = Parts::Optional<engine::RectTransform>(context, p, "arrows"),
                 .maxPosition = p.value("maxPosition", 0.0f),
                 .arrowsMoveSpeed = p.value("arrowsMoveSpeed", 1.0f),
                 .movingEasing = Parts::Ease(p, "movingEasing", engine::Ease::Linear),
                 .coinsText = Parts::Optional<engine::Text>(context, p, "coinsText")});
}

void ConfigureBarSegment(RouletteBarSegment& segment, const json& p, const TemplateContext& context) {
  segment.SetParts(Parts::Optional<engine::Text>(context, p, "multiplierText"),
                   Parts::Optional<engine::Image>(context, p, "bg"));
}

// Shared by the plain and the Mrec failed window. The captions are gathered first, because each
// needs a type as well as an object, and are then moved into the parts together with the rest.
template <class T>
void ConfigureLevelFailed(T& window, const json& p, const TemplateContext& context) {
  std::vector<ContinueButtonText> captions;
  for (const auto& entry : p.value("continueButtonTexts", json::array())) {
    // Only the exact text DeclineProposal selects that type. A missing or misspelt value becomes
    // Continue without an error, unlike the settings toggle, which refuses names it does not know.
    const auto type = entry.value("type", std::string("Continue")) == "DeclineProposal"
                          ? ContinueButtonTextType::DeclineProposal
                          : ContinueButtonTextType::Continue;
    // The object is looked up in the entry and not in the window's properties, so each caption
    // names its own textGO.
    captions.push_back({type, Parts::Object(context, entry, "textGO")});
  }
  window.SetParts({.failText = Parts::Optional<engine::Text>(context, p, "failText"),
                   .failPhraseText = Parts::Optional<engine::Text>(context, p, "failPhraseText"),
                   .limitedMoves = p.value("limitedMoves", std::string()),
                   .limitedTime = p.value("limitedTime", std::string()),
                   .additionalMovesButton = Parts::Object(context, p, "additionalMovesButton"),
                   .additionalTimeButton = Parts::Object(context, p, "additionalTimeButton"),
                   .continueButtonTexts = std::move(captions)});
  Parts::OnButtonsClick(context, p, "restartButtons", window, [](T& self) { self.Restart(); });
  Parts::OnButtonsClick(context, p, "continueButtons", window, [](T& self) { self.Continue(); });
  Parts::OnButtonsClick(context, p, "homeButtons", window, [](T& self) { self.GoToHome(); });
  // Giving up ends this attempt: the level starts again, so the window goes.
  Parts::OnButtonsClick(context, p, "loseButtons", window, [](T& self) {
    // Lose is called while the window is still open; closing comes after it.
    self.Lose();
    self.Close();
  });
}

// Reads no properties: the button is the one on the component's own game object. If there is none,
// no handler is added and the template still loads.
void ConfigureConsentButton(ConsentFlowSettingsButton& consent, const json&, const TemplateContext&) {
  if (auto* button = consent.GetGameObject().GetComponent<engine::Button>()) {
    button->OnClick().AddListener([self = engine::MakeWeak(&consent)] {
      if (self) self->LoadAndShowCmpFlow();
    });
  }
}

// Picks the setting by name, with Sound as the default when the property is missing. Both images
// and both texts are passed as strings, empty when the template leaves them out.
void ConfigureSettingsToggle(SettingsToggle& toggle, const json& p, const TemplateContext& context) {
  using Corvath::Sound::SettingsType;
  const std::string name = p.value("settingsType", std::string("Sound"));
  std::optional<SettingsType> type;
  if (name == "Sound") type = SettingsType::Sound;
  if (name == "Music") type = SettingsType::Music;
  if (name == "Vibration") type = SettingsType::Vibration;
  // The type is still empty when no name matched. Throwing stops a misspelt template at load,
  // where the message can say which one it is; going on would dereference an empty optional below.
  if (!type) throw engine::TemplateError(context.Describe("unknown settingsType '" + name + "'"));
  toggle.SetParts({.image = Parts::Optional<engine::Image>(context, p, "image"),
                   .label = Parts::Optional<engine::Text>(context, p, "label"),
                   .onImage = p.value("onImage", std::string()),
                   .offImage = p.value("offImage", std::string()),
                   .onText = p.value("onText", std::string()),
                   .offText = p.value("offText", std::string()),
                   .settingsType = *type});
}

// The template has two separate home properties: homeButton is the object handed to the window,
// homeButtons is the list that gets the click handler. Setting only the first gives a button that
// this function does not hook up.
void ConfigurePause(PauseWindow& window, const json& p, const TemplateContext& context) {
  window.SetParts({.consentFlowSettingsButton =
                       Parts::Optional<ConsentFlowSettingsButton>(context, p, "consentFlowSettingsButton"),
                   .homeButton = Parts::Object(context, p, "homeButton")});
  Parts::OnButtonsClick(context, p, "resumeButtons", window, [](PauseWindow& self) { self.Resume(); });
  Parts::OnButtonsClick(context, p, "homeButtons", window, [](PauseWindow& self) { self.GoToHome(); });
}

// The close buttons call CloseWindow, the window's own operation, and not the plain Close that
// ConfigureClosable uses.
void ConfigureSettings(SettingsWindow& window, const json& p, const TemplateContext& context) {
  window.SetConsentFlowSettingsButton(
      Parts::Optional<ConsentFlowSettingsButton>(context, p, "consentFlowSettingsButton"));
  Parts::OnButtonsClick(context, p, "closeButtons", window, [](SettingsWindow& self) { self.CloseWindow(); });
}

void ConfigureGiftItemView(GiftItemView& view, const json& p, const TemplateContext& context) {
  const auto type = engine::EnumFromName<GiftType>(p.value("giftType", std::string("ShapesHint")));
  // An unknown gift type is an error, while a missing one counts as ShapesHint.
  if (!type) throw engine::TemplateError(context.Describe("unknown gift type"));
  view.SetParts({.type = *type,
                 .count = Parts::Optional<engine::Text>(context, p, "count"),
                 .title = Parts::Optional<engine::Text>(context, p, "title")});
}

void ConfigureGiftBoxView(GiftBoxView& view, const json& p, const TemplateContext& context) {
  view.SetParts({.giftBoxAnimation = Parts::Optional<BaseGiftBoxAnimation>(context, p, "giftBoxAnimation"),
                 .singleGiftAnimation = Parts::Optional<GiftAnimation>(context, p, "singleGiftAnimation"),
                 .doubleGiftAnimation = Parts::Optional<GiftAnimation>(context, p, "doubleGiftAnimation"),
                 .viewFader = Parts::Optional<engine::CanvasGroup>(context, p, "viewFader"),
                 .buttonsFader = Parts::Optional<engine::CanvasGroup>(context, p, "buttonsFader"),
                 .buttons = Parts::List<engine::Button>(context, p, "buttons")});
}

// The object that plays the clips may be a different one from the animator's own, so the template
// names it. The controller is passed on as a string.
void ConfigureGiftBoxAnimator(GiftBoxAnimator& animator, const json& p, const TemplateContext& context) {
  animator.SetClipPlayer(Parts::Object(context, p, "clipPlayer"), p.value("controller", std::string()));
}

// Takes the base class, so GiftBoxAnimation and RewardedGiftBoxAnimation can both be registered
// with it. The settings start from their own defaults, and these are passed as the fallbacks, so a
// template needs to list only what differs.
void ConfigureBoxAnimation(BaseGiftBoxAnimation& animation, const json& p, const TemplateContext& context) {
  BaseGiftBoxAnimation::Settings settings;
  settings.giftBoxIcon = Parts::Optional<engine::RectTransform>(context, p, "giftBoxIcon");
  settings.targetTransform = Parts::Optional<engine::RectTransform>(context, p, "targetTransform");
  settings.giftBoxAnimator = Parts::Optional<GiftBoxAnimator>(context, p, "giftBoxAnimator");
  settings.duration = p.value("duration", settings.duration);
  settings.targetScale = p.value("targetScale", settings.targetScale);
  settings.moveEase = Parts::Ease(p, "moveEase", settings.moveEase);
  // The check has to come first: p is const, and indexing a const json object with a key it does
  // not hold is undefined behaviour.
  if (p.contains("scaleCurve")) settings.scaleCurve = p["scaleCurve"].get<engine::AnimationCurve>();
  animation.SetSettings(std::move(settings));
}

// Property names are case-sensitive, and here four of them start with a capital while movementEase
// does not. A template that writes duration instead of Duration silently keeps the default.
void ConfigureSingleGift(SingleGiftAnimation& animation, const json& p, const TemplateContext& context) {
  SingleGiftAnimation::Settings settings;
  settings.initialTransform = Parts::Optional<engine::RectTransform>(context, p, "InitialTransform");
  settings.firstTargetTransform = Parts::Optional<engine::RectTransform>(context, p, "FirstTargetTransform");
  settings.secondTargetTransform = Parts::Optional<engine::RectTransform>(context, p, "SecondTargetTransform");
  settings.duration = p.value("Duration", settings.duration);
  settings.movementEase = Parts::Ease(p, "movementEase", settings.movementEase);
  animation.SetSettings(settings);
}

// The double gift has no timing or easing settings of its own here; those are set on the two
// single animations it is given.
void ConfigureDoubleGift(DoubleGiftAnimation& animation, const json& p, const TemplateContext& context) {
  animation.SetGifts(Parts::Optional<SingleGiftAnimation>(context, p, "first"),
                     Parts::Optional<SingleGiftAnimation>(context, p, "second"));
}

void ConfigureRewardForAd(GetRewardForAd& reward, const json& p, const TemplateContext& context) {
  reward.SetParts({.button = Parts::Optional<engine::Button>(context, p, "button"),
                   .adsText = Parts::Optional<engine::Text>(context, p, "adsText"),
                   .placement = p.value("placement", std::string())});
}

// Without a delay in the template the value passed is 1.
void ConfigureHiddenButton(HiddenButton& hidden, const json& p, const TemplateContext& context) {
  hidden.Configure(Parts::Object(context, p, "button"), p.value("delay", 1.0f));
}

// Each shown box ends in one TryCloseWindow: the rank-up box by its claim button, the stage box by its
// rewarded claim or by declining it; either outcome of the stage box starts the rank-up part. The gallery
// buttons lead to the jigsaw gallery instead.
template <class T>
void ConfigureGiftBoxWindow(T& window, const json& p, const TemplateContext& context) {
  // Kept in a local because the parts, the decline handler and the claim handlers below all use
  // the same view.
  auto* stage = Parts::Optional<GiftBoxView>(context, p, "stageGiftBoxView");
  window.SetParts({.rankGiftBoxView = Parts::Optional<GiftBoxView>(context, p, "rankGiftBoxView"),
                   .stageGiftBoxView = stage,
                   .rankPanel = Parts::Optional<RankPanel>(context, p, "rankPanel"),
                   .stagedProgressPanel = Parts::Optional<StagedProgressPanel>(context, p, "stagedProgressPanel"),
                   .coinsPanel = Parts::Optional<CoinsPanel>(context, p, "coinsPanel"),
                   .infoLoader = Parts::Optional<IChampionshipInfoLoader>(context, p, "infoLoader")});
  Parts::OnButtonsClick(context, p, "giveGiftButtons", window, [](T& self) { self.GiveGiftAnimationStarted(); });
  Parts::OnButtonsClick(context, p, "closeButtons", window, [](T& self) { self.TryCloseWindow(); });
  Parts::OnButtonsClick(context, p, "declineButtons", window, [stage](T& self) {
    // The null check is needed here because decline buttons are hooked up even when the template
    // has no stage view; the two window calls then run alone.
    if (stage != nullptr) stage->Lose();
    self.FirstGiftBoxClaimed();
    self.TryCloseWindow();
  });
  Parts::OnButtonsClick(context, p, "galleryButtons", window, [](T& self) { self.SwitchToJigsawGallery(); });
  // Stands before the early return, so a window without a stage box gets the flag too.
  window.SetIsChipReceived(p.value("isChipReceived", false));
  if (stage == nullptr) return;
  auto weak = engine::MakeWeak(&window);
  // Mirrors the decline path with Claim in place of Lose: the view settles its gift first, then
  // the window is told that the first box is done, and only then is it asked to close.
  stage->RewardedClaim().AddListener([weak, stage] {
    if (!weak) return;
    stage->Claim("StageGiftBox");
    weak->FirstGiftBoxClaimed();
    weak->TryCloseWindow();
  });
  if (auto* ad = Parts::Optional<GetRewardForAd>(context, p, "stageRewardForAd")) {
    // The ad's reward goes to the view and not to the window; the window's own steps hang on
    // RewardedClaim above.
    ad->RewardAction().AddListener([stage] { stage->ShowGiftAndClaim(); });
  }
}

// The claim button is used twice: the window gets it as a part, and its click is hooked up here.
// Without one the window still receives its other parts, and only the handler is left out.
void ConfigureJigsawGalleryGiftBox(JigsawGalleryGiftBoxWindow& window, const json& p, const TemplateContext& context) {
  auto* claim = Parts::Optional<engine::Button>(context, p, "claimButton");
  window.SetParts({.giftBoxView = Parts::Optional<GiftBoxView>(context, p, "giftBoxView"),
                   .claimButton = claim,
                   .windowFader = Parts::Optional<engine::CanvasGroup>(context, p, "windowFader"),
                   .buttonFader = Parts::Optional<engine::CanvasGroup>(context, p, "buttonFader")});
  if (claim == nullptr) return;
  claim->OnClick().AddListener([weak = engine::MakeWeak(&window)] {
    if (weak) weak->Claim();
  });
}

// No click handlers are added here on purpose: TryAnotherModeWindow adds them to these two buttons
// in Start and removes them in OnDestroy. A second set here would run each action twice.
void ConfigureTryAnotherMode(TryAnotherModeWindow& window, const json& p, const TemplateContext& context) {
  window.SetParts({.tryAnotherModeButton = Parts::Optional<engine::Button>(context, p, "tryAnotherModeButton"),
                   .notNowButton = Parts::Optional<engine::Button>(context, p, "notNowButton"),
                   .praisePhrase1 = Parts::Optional<engine::Text>(context, p, "praisePhrase1"),
                   .praisePhrase2 = Parts::Optional<engine::Text>(context, p, "praisePhrase2")});
}

// The close control of a window that has no close operation of its own.
template <class T>
void ConfigureClosable(T& window, const json& p, const TemplateContext& context) {
  Parts::OnButtonsClick(context, p, "closeButtons", window, [](T& self) { self.Close(); });
}

// The checker has its own setter beside the Inject inherited from OverlayWarningWindow, so it is
// fetched from the container by hand. With no application context it is never set, and
// TryCloseWindow then keeps the window open.
void ConfigurePrivateDns(PrivateDnsWarningWindow& window, const json& p, const TemplateContext& context) {
  if (auto* app = Corvath::Core::AppContext::Current())
    window.InjectChecker(app->Container().TryResolve<PrivateDnsChecker>());
  // Retry does not force the window shut: TryCloseWindow closes it only when the checker no longer
  // finds the player's DNS on the list.
  Parts::OnButtonsClick(context, p, "retryButtons", window,
                        [](PrivateDnsWarningWindow& self) { self.TryCloseWindow(); });
}

// The attention mark is named by the template, while the button is taken from the component's own
// game object.
void ConfigureGiftBoxInfoButton(GiftBoxInfoButton& info, const json& p, const TemplateContext& context) {
  info.SetAttentionMark(Parts::Object(context, p, "attentionMark"));
  if (auto* button = info.GetGameObject().GetComponent<engine::Button>()) {
    button->OnClick().AddListener([self = engine::MakeWeak(&info)] {
      if (self) self->OpenInfoWindow();
    });
  }
}

// The watch button is only handed over, because the window adds its click handler in Start. The
// close buttons go through ConfigureClosable, so leaving that way starts no ad.
void ConfigureNotEnoughCoins(NotEnoughCoinsWindow& window, const json& p, const TemplateContext& context) {
  window.SetParts({.button = Parts::Optional<engine::Button>(context, p, "button"),
                   .coinsText = Parts::Optional<engine::Text>(context, p, "coinsText")});
  ConfigureClosable(window, p, context);
}

// The label to copy comes from the template and may sit on another object; the click comes from a
// button on this one.
void ConfigureCopyTextButton(CopyTextButton& copy, const json& p, const TemplateContext& context) {
  copy.SetText(Parts::Optional<engine::Text>(context, p, "text"));
  if (auto* button = copy.GetGameObject().GetComponent<engine::Button>()) {
    button->OnClick().AddListener([self = engine::MakeWeak(&copy)] {
      if (self) self->CopyToClipboard();
    });
  }
}

}  // namespace

// Makes the pause configuration callable from outside the unnamed namespace, so a caller elsewhere
// sets the window up exactly as the registered template type does.
void ConfigurePauseWindow(PauseWindow& window, const json& properties, const TemplateContext& context) {
  ConfigurePause(window, properties, context);
}

namespace {

using Corvath::Ui::UiTemplateTypes;

// A block of another feature on the level-end windows, when that feature is absent.
class AbsentGiftBoxWindowBlock final : public engine::Component {};

// The level-completed and level-failed windows with their reward buttons and roulette.
void RegisterLevelEndWindows(engine::ComponentRegistry& registry) {
  // The string is the name templates refer to, so renaming the class needs no change in them, but
  // changing the string does.
  UiTemplateTypes::RegisterWindow<LevelCompletedWindow>(registry, "LevelCompletedWindow",
                                                        ConfigureLevelCompleted<LevelCompletedWindow>);
  // The Mrec window is registered under its own name with the same configure code, so a property
  // added there reaches both variants.
  UiTemplateTypes::RegisterWindow<LevelCompletedWindowMrec>(registry, "LevelCompletedWindowMrec",
                                                            ConfigureLevelCompleted<LevelCompletedWindowMrec>);
  UiTemplateTypes::RegisterInjected<FixedAdditionalLevelRewardButton>(
      registry, "FixedAdditionalLevelRewardButton", ConfigureBonusButton<FixedAdditionalLevelRewardButton>);
  UiTemplateTypes::RegisterInjected<RouletteAdditionalLevelRewardButton>(
      registry, "RouletteAdditionalLevelRewardButton", ConfigureRouletteButton);
  UiTemplateTypes::RegisterInjected<RouletteAdditionalLevelRewardView>(registry, "RouletteAdditionalLevelRewardView",
                                                                       ConfigureRoulette);
  registry.Register<RouletteBarSegment>("RouletteBarSegment", ConfigureBarSegment);
  UiTemplateTypes::RegisterWindow<LevelFailedWindow>(registry, "LevelFailedWindow",
                                                     ConfigureLevelFailed<LevelFailedWindow>);
  UiTemplateTypes::RegisterWindow<LevelFailedWindowMrec>(registry, "LevelFailedWindowMrec",
                                                         ConfigureLevelFailed<LevelFailedWindowMrec>);
  RegisterReviveButtons(registry);
}

// Registers the gift box windows together with the views, animations and buttons their templates
// are built from. The configure functions look these up by type, so a template naming a part needs
// that part's type registered as well.
void RegisterGiftBoxWindows(engine::ComponentRegistry& registry) {
  UiTemplateTypes::RegisterWindow<GiftBoxWindow>(registry, "GiftBoxWindow", ConfigureGiftBoxWindow<GiftBoxWindow>);
  UiTemplateTypes::RegisterWindow<GiftBoxWindowMrec>(registry, "GiftBoxWindowMrec",
                                                     ConfigureGiftBoxWindow<GiftBoxWindowMrec>);
  UiTemplateTypes::RegisterWindow<JigsawGalleryGiftBoxWindow>(registry, "JigsawGalleryGiftBoxWindow",
                                                              ConfigureJigsawGalleryGiftBox);
  UiTemplateTypes::RegisterInjected<GiftBoxView>(registry, "GiftBoxView", ConfigureGiftBoxView);
  UiTemplateTypes::RegisterInjected<GiftBoxAnimator>(registry, "GiftBoxAnimator", ConfigureGiftBoxAnimator);
  registry.Register<GiftBoxAnimation>("GiftBoxAnimation", ConfigureBoxAnimation);
  // Both box animations share one configure function, which works because it sees only their
  // common base.
  registry.Register<RewardedGiftBoxAnimation>("RewardedGiftBoxAnimation", ConfigureBoxAnimation);
  UiTemplateTypes::RegisterInjected<SingleGiftAnimation>(registry, "SingleGiftAnimation", ConfigureSingleGift);
  registry.Register<DoubleGiftAnimation>("DoubleGiftAnimation", ConfigureDoubleGift);
  // The template name is GiftView although the class is GiftItemView; templates have to use the
  // registered string.
  registry.Register<GiftItemView>("GiftView", ConfigureGiftItemView);
  UiTemplateTypes::RegisterInjected<GetRewardForAd>(registry, "GetRewardForAd", ConfigureRewardForAd);
  registry.Register<HiddenButton>("HiddenButton", ConfigureHiddenButton);
  UiTemplateTypes::RegisterWindow<GiftBoxesInfoWindow>(registry, "GiftBoxesInfoWindow",
                                                       ConfigureClosable<GiftBoxesInfoWindow>);
  UiTemplateTypes::RegisterInjected<GiftBoxInfoButton>(registry, "GiftBoxInfoButton", ConfigureGiftBoxInfoButton);
  // The daily tasks' block is the daily event's; without it the block stays empty.
  if (!registry.HasComponent("LevelCompletedDailyTasksViews")) {
    // The empty component keeps the name known to the registry, so a template that mentions the
    // block can still be built.
    registry.Register<AbsentGiftBoxWindowBlock>("LevelCompletedDailyTasksViews");
  }
}

// The pause and settings windows and the try-another-mode window.
void RegisterSettingsWindows(engine::ComponentRegistry& registry) {
  UiTemplateTypes::RegisterWindow<PauseWindow>(registry, "PauseWindow", ConfigurePause);
  UiTemplateTypes::RegisterWindow<SettingsWindow>(registry, "SettingsWindow", ConfigureSettings);
  // Registered without a configure function: it takes no properties from the template here.
  UiTemplateTypes::RegisterInjected<SettingsWindowOpener>(registry, "SettingsWindowOpener");
  // The template name carries a Shell prefix that the class name lacks, so a template asking for
  // plain SettingsToggle does not reach this type.
  UiTemplateTypes::RegisterInjected<SettingsToggle>(registry, "ShellSettingsToggle", ConfigureSettingsToggle);
  UiTemplateTypes::RegisterInjected<ConsentFlowSettingsButton>(registry, "ConsentFlowSettingsButton",
                                                               ConfigureConsentButton);
  UiTemplateTypes::RegisterWindow<TryAnotherModeWindow>(registry, "TryAnotherModeWindow", ConfigureTryAnotherMode);
}

// The connection, private DNS, ads error, copied-text and not-enough-coins windows.
void RegisterServiceWindows(engine::ComponentRegistry& registry) {
  // The retry buttons call CloseWindow, which here starts a re-check and closes the window only
  // once the connection is verified. No plain close button is hooked up, so the player cannot
  // dismiss the window from here while offline.
  UiTemplateTypes::RegisterWindow<CheckConnectionWindow>(
      registry, "CheckConnectionWindow",
      [](CheckConnectionWindow& window, const json& p, const TemplateContext& context) {
        Parts::OnButtonsClick(context, p, "retryButtons", window,
                              [](CheckConnectionWindow& self) { self.CloseWindow(); });
      });
  UiTemplateTypes::RegisterWindow<PrivateDnsWarningWindow>(registry, "PrivateDnsWarningWindow", ConfigurePrivateDns);
  // A plain Close is enough for the ads warnings, since their base class fires the resume signals
  // in BeforeClosing.
  UiTemplateTypes::RegisterWindow<AdsErrorCodeWarningWindow>(registry, "AdsErrorCodeWarningWindow",
                                                             ConfigureClosable<AdsErrorCodeWarningWindow>);
  UiTemplateTypes::RegisterWindow<AdsErrorMessageWarningWindow>(registry, "AdsErrorMessageWarningWindow",
                                                                ConfigureClosable<AdsErrorMessageWarningWindow>);
  UiTemplateTypes::RegisterWindow<CopiedTextWindow>(registry, "CopiedTextWindow", ConfigureClosable<CopiedTextWindow>);
  UiTemplateTypes::RegisterInjected<CopyTextButton>(registry, "CopyTextButton", ConfigureCopyTextButton);
  UiTemplateTypes::RegisterWindow<NotEnoughCoinsWindow>(registry, "NotEnoughCoinsWindow", ConfigureNotEnoughCoins);
}

}  // namespace

// The entry point for the registry. Two of the names are added only if they are still free, here
// and in RegisterGiftBoxWindows, so the ad layer and the daily event must register theirs before
// this call for their versions to be used.
void RegisterShellWindows(engine::ComponentRegistry& registry) {
  RegisterProgressTemplates(registry);
  RegisterSupportTemplates(registry);
  RegisterReminderTemplates(registry);
  // The medium-rectangle variants mark where the ad goes; the ad layer registers the marker when it is there.
  if (!registry.HasComponent("MrecPositionAdjuster")) {
    // Lets the medium-rectangle templates be built when no ad layer has registered the marker.
    registry.Register<Corvath::Ads::MrecPositionAdjuster>("MrecPositionAdjuster");
  }
  HomeWindow::RegisterTemplateType(registry);
  RegisterLevelEndWindows(registry);
  RegisterGiftBoxWindows(registry);
  RegisterSettingsWindows(registry);
  RegisterServiceWindows(registry);
}

}  // namespace Game
