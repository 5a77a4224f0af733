/*
 * Fills the components of the level-end panels from JSON templates. RegisterProgressTemplates ties
 * a type name to a component type and, where the type takes parameters, to one of the Configure
 * functions here. Such a function reads plain values with p.value, which gives the stated default
 * when the key is missing and throws when the value has the wrong type, and finds other components
 * through the Parts helpers. The results go to the component's own setters. A key renamed here
 * turns that setting in existing templates into its default without any error.
 */
#include "game/Shared/Views/Progress/ProgressTemplates.h"

#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Shared/Views/Progress/CoinsPanel.h"
#include "game/Shared/Views/Progress/RankPanel.h"
#include "game/Shared/Views/Progress/ScorePointsTextAnimation.h"
#include "game/Shared/Views/Progress/StagedProgressPanel.h"
#include "game/Shared/Views/TemplateParts.h"

namespace Game {
namespace {

using nlohmann::json;
using engine::TemplateContext;
namespace Parts = TemplateParts;

template <class T>
void ConfigureBar(T& bar, const json& p, const TemplateContext& context) {
  // These fallbacks repeat the defaults of ProgressBarView::Settings. A bar whose template leaves
  // them out takes the numbers from here, so a change in the struct alone does not reach it.
  bar.Configure({.initialViewValue = p.value("initialViewValue", 0.07f),
                 .maximumViewValue = p.value("maximumViewValue", 1.0f),
                 .progressDuration = p.value("progressDuration", 0.5f),
                 .progressEase = Parts::Ease(p, "progressEase", engine::Ease::InOutQuad)});
  bar.SetProgressLine(Parts::Optional<engine::Image>(context, p, "progressLine"));
  // The starting progress goes in last, once the range and the line that the bar draws with are
  // set. Without a "progress" key the bar starts at 0, which with the default settings still shows
  // 0.07 of its length.
  bar.Init(p.value("progress", 0.0f));
}

template <class T>
void ConfigureCount(T& count, const json& p, const TemplateContext& context) {
  // Works for a T whose Configure takes a text, a duration and an ease. The three counting types
  // below share it, so a default changed here changes for all three.
  count.Configure(Parts::Optional<engine::Text>(context, p, "text"), p.value("duration", 0.5f),
                  Parts::Ease(p, "ease", engine::Ease::OutQuad));
}

void ConfigureIcon(StagedLevelIcon& icon, const json& p, const TemplateContext& context) {
  // The sprites are kept by name; the icon hands reachedSprite or defaultSprite to its background
  // image when its state changes.
  icon.SetParts({.bgImage = Parts::Optional<engine::Image>(context, p, "bgImage"),
                 .checkMark = Parts::Optional<engine::Image>(context, p, "checkMark"),
                 .frame = Parts::Optional<engine::Image>(context, p, "frame"),
                 .levelNumberText = Parts::Optional<engine::Text>(context, p, "levelNumberText"),
                 .currentLevelMark = Parts::Object(context, p, "currentLevelMark"),
                 .reachedSprite = p.value("reachedSprite", std::string()),
                 .defaultSprite = p.value("defaultSprite", std::string())});
}

void ConfigureStagedPanel(StagedProgressPanel& panel, const json& p, const TemplateContext& context) {
  // hideDelay is the wait in real seconds between the bar reaching its target and the panel giving
  // way to infoLoader. Without an infoLoader the panel stays as it is.
  panel.SetParts({.progressBar = Parts::Optional<BaseProgressBar>(context, p, "progressBar"),
                  .pointsBar = Parts::Optional<StagePointsBar>(context, p, "pointsBar"),
                  .progressBarFader = Parts::Optional<engine::CanvasGroup>(context, p, "progressBarFader"),
                  .progressPanelFader = Parts::Optional<engine::CanvasGroup>(context, p, "progressPanelFader"),
                  .hideDelay = p.value("hideDelay", 0.5f),
                  .infoLoader = Parts::Optional<IChampionshipInfoLoader>(context, p, "infoLoader")});
}

void ConfigureMovement(LevelScoreMovementAnimation& movement, const json& p, const TemplateContext& context) {
  movement.SetParts({.coin = Parts::Optional<engine::Image>(context, p, "coin"),
                     .text = Parts::Optional<engine::Text>(context, p, "text"),
                     .fader = Parts::Optional<engine::CanvasGroup>(context, p, "fader"),
                     .textNumberIncreaseAnimation =
                         Parts::Optional<TextNumberIncreaseAnimation>(context, p, "textNumberIncreaseAnimation"),
                     .waypoints = Parts::List<engine::Transform>(context, p, "waypoints"),
                     .numberOfCoins = p.value("numberOfCoins", 1.0f),
                     .delayBetweenCoins = p.value("delayBetweenCoins", 0.05f),
                     .movementDuration = p.value("movementDuration", 0.6f),
                     .fadeOutDuration = p.value("fadeOutDuration", 0.3f),
                     .ease = Parts::Ease(p, "ease", engine::Ease::InOutQuad)});
}

void ConfigureRankPanel(RankPanel& panel, const json& p, const TemplateContext& context) {
  // RankPanel checks a part for null before drawing with it, so a template may leave parts out and
  // lose just what they show.
  panel.SetParts({.progressBarParent = Parts::Optional<engine::CanvasGroup>(context, p, "progressBarParent"),
                  .progressBarHideDuration = p.value("progressBarHideDuration", 0.3f),
                  .rankText = Parts::Optional<engine::Text>(context, p, "rankText"),
                  .rankShield = Parts::Optional<engine::Image>(context, p, "rankShield"),
                  .rankShieldAnimation = Parts::Optional<RankShieldAnimation>(context, p, "rankShieldAnimation"),
                  .animatedIntProgress = Parts::Optional<AnimatedIntProgress>(context, p, "animatedIntProgress"),
                  .levelScoreText = Parts::Optional<TextNumberIncreaseAnimation>(context, p, "levelScoreText"),
                  .levelScoreFader = Parts::Optional<engine::CanvasGroup>(context, p, "levelScoreFader"),
                  .levelScoreMovementAnimation =
                      Parts::Optional<LevelScoreMovementAnimation>(context, p, "levelScoreMovementAnimation"),
                  .rankProgressBar = Parts::Optional<BaseProgressBar>(context, p, "rankProgressBar")});
}

void ConfigureCoinsPanel(CoinsPanel& panel, const json& p, const TemplateContext& context) {
  // Takes the base type, so the standard and the challenge coins panel are filled from the same
  // keys.
  panel.SetParts({.coinsText = Parts::Optional<TextNumberIncreaseAnimation>(context, p, "coinsText"),
                  .coinsMovementAnimation =
                      Parts::Optional<LevelScoreMovementAnimation>(context, p, "coinsMovementAnimation"),
                  .levelScoreFader = Parts::Optional<engine::CanvasGroup>(context, p, "levelScoreFader"),
                  .coinPanelFader = Parts::Optional<engine::CanvasGroup>(context, p, "coinPanelFader")});
}

void ConfigureScorePoints(ScorePointsTextAnimation& animation, const json& p, const TemplateContext& context) {
  // A default Motion supplies the fallbacks, so they have a single home in the struct. A template
  // that sets just zMovement to 3 drifts 3 units in 0.8 seconds and fades over the same 0.8.
  const ScorePointsTextAnimation::Motion defaults;
  animation.Configure(Parts::Optional<engine::Text>(context, p, "text"),
                      {.zMovement = p.value("zMovement", defaults.zMovement),
                       .moveDuration = p.value("moveDuration", defaults.moveDuration),
                       .moveEase = Parts::Ease(p, "moveEase", defaults.moveEase),
                       .fadeDuration = p.value("fadeDuration", defaults.fadeDuration),
                       .fadeEase = Parts::Ease(p, "fadeEase", defaults.fadeEase)});
}

}  // namespace

void RegisterProgressTemplates(engine::ComponentRegistry& registry) {
  using Corvath::Ui::UiTemplateTypes;
  registry.Register<BaseProgressBar>("BaseProgressBar", ConfigureBar<BaseProgressBar>);
  registry.Register<CustomProgressBar>("CustomProgressBar", ConfigureBar<CustomProgressBar>);
  registry.Register<TextNumberIncreaseAnimation>("TextNumberIncreaseAnimation",
                                                 ConfigureCount<TextNumberIncreaseAnimation>);
  registry.Register<AnimatedIntProgress>("AnimatedIntProgress", ConfigureCount<AnimatedIntProgress>);
  registry.Register<AnimatedIntValue>("AnimatedIntValue", ConfigureCount<AnimatedIntValue>);
  registry.Register<StagedLevelIcon>("StagedLevelIcon", ConfigureIcon);
  // Has no Configure function because it takes nothing from the template; StagedProgressPanel
  // fills it with icons at run time.
  registry.Register<StagePointsBar>("StagePointsBar");
  UiTemplateTypes::RegisterInjected<StagedProgressPanel>(registry, "StagedProgressPanel", ConfigureStagedPanel);
  UiTemplateTypes::RegisterInjected<LevelScoreMovementAnimation>(registry, "LevelScoreMovementAnimation",
                                                                 ConfigureMovement);
  // No parameters are read here, so the shield's punch keeps the defaults of its Settings unless
  // code calls Configure.
  registry.Register<RankShieldAnimation>("RankShieldAnimation");
  UiTemplateTypes::RegisterInjected<RankPanel>(registry, "RankPanel", ConfigureRankPanel);
  UiTemplateTypes::RegisterInjected<StandardLevelCoinsPanel>(registry, "StandardLevelCoinsPanel", ConfigureCoinsPanel);
  UiTemplateTypes::RegisterInjected<ChallengeLevelCoinsPanel>(registry, "ChallengeLevelCoinsPanel", ConfigureCoinsPanel);
  // Goes through the guarded function because a mode may already have registered the label with
  // its level parts.
  RegisterScorePointsTemplate(registry);
  registry.Register<LevelScoreScaleAnimation>("LevelScoreScaleAnimation");
}

void RegisterScorePointsTemplate(engine::ComponentRegistry& registry) {
  // Makes a second call do nothing, so a mode's setup and RegisterProgressTemplates can both ask
  // for the label, in either order.
  if (!registry.HasComponent("ScorePointsTextAnimation")) {
    registry.Register<ScorePointsTextAnimation>("ScorePointsTextAnimation", ConfigureScorePoints);
  }
}

}  // namespace Game
