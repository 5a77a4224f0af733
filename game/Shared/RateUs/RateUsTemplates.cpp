/*
 * Builds the rate-us windows from JSON templates. RegisterRateUsTemplates() ties a type name to a
 * configure function, which reads the template's properties, looks up the child parts through the
 * context and hands both to the component. Numbers absent from the template keep the defaults of
 * the C++ structs, because value() gets the current value as its fallback. Button clicks are wired
 * here too, so the rating threshold comes from the template and not from the window class.
 */
#include "game/Shared/RateUs/RateUsTemplates.h"

#include "engine/objects/GameObject.h"
#include "engine/templates/JsonMath.h"
#include "engine/ui/Button.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Shared/RateUs/MordaneRateUsWindow.h"
#include "game/Shared/RateUs/RateUsFeedbackWindow.h"
#include "game/Shared/RateUs/ThankYouWindow.h"
#include "game/Shared/Views/Effects/ShellEffects.h"
#include "game/Shared/Support/SupportFormTemplate.h"
#include "game/Shared/Views/TemplateParts.h"

namespace Game {
namespace {

using nlohmann::json;
using engine::TemplateContext;
namespace Parts = TemplateParts;

// Connects a button to one of the window's actions. The listener holds a weak reference, so a
// click that comes after the window is destroyed does nothing.
template <class F>
void OnClick(engine::Button& button, MordaneRateUsWindow& window, F action) {
  button.OnClick().AddListener([self = engine::MakeWeak(&window), action] {
    if (self) action(*self.Get());
  });
}

void ConfigureRateUs(MordaneRateUsWindow& window, const json& p, const TemplateContext& context) {
  MordaneRateUsWindow::Parts parts;
  parts.windowOpeningAnimation = Parts::Optional<WindowOpeningAnimation>(context, p, "windowOpeningAnimation");
  parts.stars = Parts::List<engine::Transform>(context, p, "stars");
  // The fallback covers a missing key; a key that holds a value of the wrong type makes value()
  // throw.
  parts.starsScalingDuration = p.value("starsScalingDuration", parts.starsScalingDuration);
  // Read just when present, so a template without a curve keeps the linear one.
  if (p.contains("starsScalingEase")) parts.starsScalingEase = p["starsScalingEase"].get<engine::AnimationCurve>();
  window.SetParts(std::move(parts));
  const int highRating = p.value("highRatingStars", 4);
  int stars = 0;
  for (engine::Button* star : Parts::List<engine::Button>(context, p, "starButtons")) {
    // Counts from 1 in list order: with the default of 4, buttons 1 to 3 open the feedback and 4
    // and 5 rate. The template must therefore list the buttons from one star upwards. A threshold
    // of 1 or less makes every star a high rating.
    if (++stars >= highRating) {
      OnClick(*star, window, [](MordaneRateUsWindow& self) { self.Rate(); });
    } else {
      OnClick(*star, window, [](MordaneRateUsWindow& self) { self.OpenFeedbackWindow(); });
    }
  }
  for (engine::Button* close : Parts::List<engine::Button>(context, p, "closeButtons")) {
    OnClick(*close, window, [](MordaneRateUsWindow& self) { self.Cancel(); });
  }
}

void ConfigureThankYou(ThankYouWindow& window, const json& p, const TemplateContext& context) {
  // Designated initializers have to follow the order in which the fields are declared.
  window.SetParts({.alphaFader = Parts::Optional<AlphaFader>(context, p, "alphaFader"),
                   .thankYouPopupAnimation = Parts::Optional<ThankYouPopupAnimation>(context, p, "thankYouPopupAnimation"),
                   .windowOpeningAnimation = Parts::Optional<WindowOpeningAnimation>(context, p, "windowOpeningAnimation")});
}

void ConfigurePopup(ThankYouPopupAnimation& popup, const json& p, const TemplateContext& context) {
  ThankYouPopupAnimation::Timing t;
  t.bgMaxAlpha = p.value("bgMaxAlpha", t.bgMaxAlpha);
  t.bgFadeDuration = p.value("bgFadeDuration", t.bgFadeDuration);
  t.textScalingDuration = p.value("textScalingDuration", t.textScalingDuration);
  t.textScalingEase = Parts::Ease(p, "textScalingEase", t.textScalingEase);
  t.textIdleDuration = p.value("textIdleDuration", t.textIdleDuration);
  t.heartScalingDuration = p.value("heartScalingDuration", t.heartScalingDuration);
  t.heartScalingEase = Parts::Ease(p, "heartScalingEase", t.heartScalingEase);
  t.heartPunchScaleValue = p.value("heartPunchScaleValue", t.heartPunchScaleValue);
  t.heartPunchScaleDuration = p.value("heartPunchScaleDuration", t.heartPunchScaleDuration);
  t.heartPunchScaleEase = Parts::Ease(p, "heartPunchScaleEase", t.heartPunchScaleEase);
  t.heartPunchLoops = p.value("heartPunchLoops", t.heartPunchLoops);
  // Parts and timing go in together, once the template's overrides have been read into t.
  popup.SetParts({.bgImage = Parts::Optional<engine::Graphic>(context, p, "bgImage"),
                  .text = Parts::Optional<engine::Graphic>(context, p, "text"),
                  .heart = Parts::Optional<engine::Transform>(context, p, "heart"),
                  .heartsAnimation = Parts::Optional<HeartsAnimation>(context, p, "heartsAnimation")},
                 t);
}

void ConfigureHearts(HeartsAnimation& hearts, const json& p, const TemplateContext& context) {
  HeartsAnimation::Settings s;
  s.heartsAnimationDelay = p.value("heartsAnimationDelay", s.heartsAnimationDelay);
  s.heart = p.value("heart", std::string());
  s.maxDistanceFromCenter = p.value("maxDistanceFromCenter", s.maxDistanceFromCenter);
  s.movementAnimationDuration = p.value("movementAnimationDuration", s.movementAnimationDuration);
  s.movementEase = Parts::Ease(p, "movementEase", s.movementEase);
  s.minAlpha = p.value("minAlpha", s.minAlpha);
  s.minScale = p.value("minScale", s.minScale);
  s.maxScale = p.value("maxScale", s.maxScale);
  s.minRotation = p.value("minRotation", s.minRotation);
  s.maxRotation = p.value("maxRotation", s.maxRotation);
  s.minMovementDelay = p.value("minMovementDelay", s.minMovementDelay);
  s.maxMovementDelay = p.value("maxMovementDelay", s.maxMovementDelay);
  // The settings are moved away here, so nothing may read s afterwards. The spawn points follow
  // one by one, in the order of the template's list.
  hearts.SetSettings(std::move(s));
  for (engine::Transform* point : Parts::List<engine::Transform>(context, p, "spawnPoints")) hearts.AddSpawnPoint(point);
}

void ConfigureFeedback(RateUsFeedbackWindow& window, const json& p, const TemplateContext& context) {
  // The shared support form reads its properties from the same JSON object; the animation is what
  // this window adds to them.
  SupportFormTemplate::Configure(window, p, context);
  window.SetWindowOpeningAnimation(Parts::Optional<WindowOpeningAnimation>(context, p, "windowOpeningAnimation"));
}

}  // namespace

void RegisterRateUsTemplates(engine::ComponentRegistry& registry) {
  using Corvath::Ui::UiTemplateTypes;
  // The strings are the type names that templates refer to, so renaming one breaks the templates
  // that use it.
  UiTemplateTypes::RegisterWindow<MordaneRateUsWindow>(registry, "MordaneRateUsWindow", ConfigureRateUs);
  UiTemplateTypes::RegisterWindow<ThankYouWindow>(registry, "ThankYouWindow", ConfigureThankYou);
  registry.Register<ThankYouPopupAnimation>("ThankYouPopupAnimation", ConfigurePopup);
  // Registered for injection, unlike the popup above, which is a plain component.
  UiTemplateTypes::RegisterInjected<HeartsAnimation>(registry, "HeartsAnimation", ConfigureHearts);
  UiTemplateTypes::RegisterWindow<RateUsFeedbackWindow>(registry, "RateUsFeedbackWindow", ConfigureFeedback);
}

}  // namespace Game
