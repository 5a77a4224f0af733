/*
 * Teaches the template system to build the shapes HUD. Each registration pairs a component name
 * with a function that reads the template's JSON and hands the referenced parts to the component's
 * setters. Components that need services go through RegisterInjected or RegisterWindow, the plain
 * effects through the registry itself. Keys that a template may leave out fall back to defaults
 * here, so the setters get a complete set of values.
 */
#include "game/ShapesGame/Views/ShapesHudTemplateTypes.h"

#include "engine/tweens/AnimationCurve.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/TemplateButtons.h"
#include "game/Shared/Views/Reminders/Reminder.h"
#include "game/Shared/Views/TemplateParts.h"
#include "game/ShapesGame/Views/HintView.h"
#include "game/ShapesGame/Views/OfferReviveWindow.h"
#include "game/ShapesGame/Views/ShapesHudEffects.h"
#include "game/ShapesGame/Views/SkipLevelView.h"

namespace Game::Shapes {
namespace {

using nlohmann::json;
using Corvath::Ui::UiTemplateTypes;

// Starts from a default Parts and overwrites what the template gives, so an absent curve or
// duration keeps the value declared in SkipLevelView::Parts.
void ConfigureSkip(SkipLevelView& view, const json& p, const engine::TemplateContext& c) {
  SkipLevelView::Parts parts;
  parts.skipButton = TemplateParts::Optional<engine::Button>(c, p, "skipButton");
  parts.canvas = TemplateParts::Transform(c, p, "canvas");
  if (p.contains("appearanceEase")) parts.appearanceEase = p["appearanceEase"].get<engine::AnimationCurve>();
  parts.appearanceDuration = p.value("appearanceDuration", parts.appearanceDuration);
  view.SetParts(std::move(parts));
}

// A missing key gives a default-constructed curve; a key that is present must convert to a curve.
engine::AnimationCurve CurveAt(const json& p, const char* key) {
  return p.contains(key) ? p[key].get<engine::AnimationCurve>() : engine::AnimationCurve{};
}

// Shared by ScoreEffect and PrizeEffect, so both read the same keys for texts and motion.
void ConfigureScoreEffect(ScoreEffect& effect, const json& p, const engine::TemplateContext& c) {
  effect.SetTexts(TemplateParts::Optional<engine::Text>(c, p, "scoreText"),
                  TemplateParts::Optional<engine::Text>(c, p, "shadowText"));
  const std::vector<float> move = p.value("moveVector", std::vector<float>{0, 0});
  // The offset needs exactly two numbers: [0, 120] becomes a move of 120 along y, while a list of
  // one or three numbers counts as no move at all.
  effect.SetMotion({.duration = p.value("duration", 1.0f),
                    .fadeAnimation = CurveAt(p, "fadeAnimation"),
                    .moveAnimation = CurveAt(p, "moveAnimation"),
                    .moveVector = move.size() == 2 ? engine::Vector2{move[0], move[1]} : engine::Vector2{}});
}

// These components take no services, so they are registered directly without injection.
void RegisterEffects(engine::ComponentRegistry& registry) {
  registry.Register<SizeDeltaProgressBarView>(
      "SizeDeltaProgressBarView", [](SizeDeltaProgressBarView& bar, const json& p, const engine::TemplateContext& c) {
        bar.SetParts(TemplateParts::Optional<engine::RectTransform>(c, p, "body"),
                     TemplateParts::Optional<engine::RectTransform>(c, p, "fillTransform"));
      });
  registry.Register<ScoreEffect>("ScoreEffect", ConfigureScoreEffect);
  registry.Register<PrizeEffect>("PrizeEffect", [](PrizeEffect& effect, const json& p, const engine::TemplateContext& c) {
    // The derived effect is configured as its base first and then gets the one part it adds.
    ConfigureScoreEffect(effect, p, c);
    effect.SetCoin(TemplateParts::Optional<engine::Image>(c, p, "coin"));
  });
  registry.Register<MRecBackground>(
      "MRecBackground", [](MRecBackground& backdrop, const json& p, const engine::TemplateContext& c) {
        backdrop.SetBackground(TemplateParts::Optional<engine::RectTransform>(c, p, "MRecBackgroundTransform"));
      });
  registry.Register<TryCrossView>("TryCrossView", [](TryCrossView& cross, const json& p, const engine::TemplateContext& c) {
    cross.SetActiveImage(TemplateParts::Optional<engine::Image>(c, p, "active"));
  });
}

}  // namespace

void RegisterShapesHudTypes(engine::ComponentRegistry& registry) {
  UiTemplateTypes::RegisterInjected<HintView>(
      registry, "HintView", [](HintView& view, const json& p, const engine::TemplateContext& c) {
        // The parts are passed by position in the order count, adImage, countImage. The last two
        // have the same type, so swapping them would compile and show the wrong picture.
        view.SetParts({TemplateParts::Optional<engine::Text>(c, p, "count"), TemplateParts::Object(c, p, "adImage"),
                       TemplateParts::Object(c, p, "countImage")});
      });
  UiTemplateTypes::RegisterInjected<HintRemindedButton>(
      registry, "HintRemindedButton", [](HintRemindedButton& button, const json& p, const engine::TemplateContext& c) {
        // The button and its bump are set by the shared helper; the hint view is the addition of
        // this button.
        ConfigureRemindedButton(button, p, c);
        button.SetHintView(TemplateParts::Optional<HintView>(c, p, "hintView"));
      });
  UiTemplateTypes::RegisterInjected<SkipLevelView>(registry, "SkipLevelView", ConfigureSkip);
  RegisterEffects(registry);
  UiTemplateTypes::RegisterWindow<OfferReviveWindow>(
      registry, "OfferReviveWindow", [](OfferReviveWindow& window, const json& p, const engine::TemplateContext& c) {
        window.SetScaleAnimation(TemplateParts::Optional<BumpAnimation>(c, p, "scaleAnimation"));
        // The clicks go straight to DoRevive and Next, which handle repeated presses themselves,
        // so no guard is needed here.
        Corvath::Ui::OnTemplateButtonClick(c, p, "reviveButton", window, [](OfferReviveWindow& w) { w.DoRevive(); });
        Corvath::Ui::OnTemplateButtonClick(c, p, "nextButton", window, [](OfferReviveWindow& w) { w.Next(); });
      });
}

}  // namespace Game::Shapes
