/*
 * Makes the game's debug components usable from JSON templates. Each registration ties a type name
 * to a component class and, for most of them, to a function that wires its controls. That function
 * receives the component, its JSON parameters p and the template context; it looks up the
 * controls, hands them to the component and connects clicks and switch changes to the component's
 * methods. No key is required, so a template may leave controls out. The work behind a click stays
 * in the component; here it is only connected.
 */
#include "game/Shared/Debug/DebugComponentTemplateTypes.h"

#include <string>

#include "framework/Shared/Ui/TemplateButtons.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/debugpanel/DebugComponentTypes.h"
#include "game/Shared/Debug/ConfigDebugViews.h"
#include "game/Shared/Debug/LevelDebugTools.h"
#include "game/Shared/Debug/ProgressDebugTools.h"
#include "game/Shared/Roulette/RouletteDebugMiniPanel.h"
#include "game/Shared/Views/TemplateParts.h"

namespace Game::Debug {
namespace {

using Corvath::DebugPanel::DebugComponentTypes;
using engine::TemplateContext;
using nlohmann::json;

// Connects the button named under key to an action on target. A missing key is skipped, which
// makes each button optional. The action takes the target as its parameter, so the lambdas passed
// in need no captures.
template <class T, class F>
void OnClick(const TemplateContext& context, const json& p, const char* key, T& target, F action) {
  if (p.contains(key)) Corvath::Ui::OnTemplateButtonClick(context, p, key, target, action);
}

// "field", "currentLevelNumber", "moveButton".
void ConfigureChooseLevel(ChooseLevelDebug& chooser, const json& p, const TemplateContext& context) {
  // A control the template leaves out arrives as a null pointer. ChooseLevelDebug keeps weak
  // references and tests them before use, so either control may be missing.
  chooser.SetControls(TemplateParts::Optional<engine::InputField>(context, p, "field"),
                      TemplateParts::Optional<engine::Text>(context, p, "currentLevelNumber"));
  // MoveTo ends by destroying the panel that carries the chooser, so nothing may touch self after
  // the call.
  OnClick(context, p, "moveButton", chooser, [](ChooseLevelDebug& self) { self.MoveTo(); });
}

// "completeButton", "restartButton", "failButton".
void ConfigureLevelDebug(LevelDebug& level, const json& p, const TemplateContext& context) {
  // The clicks are connected without a condition because LevelDebug itself checks, at the moment
  // of the click, whether a level is being played.
  OnClick(context, p, "completeButton", level, [](LevelDebug& self) { self.Complete(); });
  OnClick(context, p, "restartButton", level, [](LevelDebug& self) { self.Restart(); });
  OnClick(context, p, "failButton", level, [](LevelDebug& self) { self.Fail(); });
}

// "toggle": a change of the switch runs the component's operation.
template <class T, class F>
void ConfigureSwitch(T& component, const json& p, const TemplateContext& context, F operation) {
  engine::Toggle* toggle = TemplateParts::Optional<engine::Toggle>(context, p, "toggle");
  // Runs before the null check, so the component is also told when there is no toggle.
  component.SetToggle(toggle);
  if (toggle == nullptr) return;
  // The toggle holds this listener and may outlive the component, so the listener keeps a weak
  // reference and does nothing once the component is gone. The new value is ignored: the operation
  // gets only the component.
  toggle->OnValueChanged().AddListener([self = engine::MakeWeak(&component), operation](bool) {
    if (self) operation(*self.Get());
  });
}

// "inputField", "rank", "rankProgress", "addButton".
void ConfigureScorePoints(ScorePointsDebug& score, const json& p, const TemplateContext& context) {
  score.SetControls(TemplateParts::Optional<engine::InputField>(context, p, "inputField"),
                    TemplateParts::Optional<engine::Text>(context, p, "rank"),
                    TemplateParts::Optional<engine::Text>(context, p, "rankProgress"));
  // Typing only changes the amount the component holds; this click is what adds it to the score
  // and stores it.
  OnClick(context, p, "addButton", score, [](ScorePointsDebug& self) { self.AddScorePoints(); });
}

// The two inputs and two switches; "sortSaveButton", "mordaneSaveButton",
// "closeButton".
void ConfigureStagesWindow(StagesSettingsDebug& window, const json& p, const TemplateContext& context) {
  // Designated initializers must follow the order in which the struct declares its members, so a
  // reordered struct means reordering these lines too.
  window.SetControls({
      .inputFieldSort = TemplateParts::Optional<engine::InputField>(context, p, "inputFieldSort"),
      .inputFieldMordane = TemplateParts::Optional<engine::InputField>(context, p, "inputFieldMordane"),
      .useCustomStageGapToggleSort = TemplateParts::Optional<engine::Toggle>(context, p, "useCustomStageGapToggleSort"),
      .useCustomStageGapToggleMordane =
          TemplateParts::Optional<engine::Toggle>(context, p, "useCustomStageGapToggleMordane"),
  });
  // Each mode has its own save button, so saving the sort values leaves the mordane record
  // untouched, and the other way round.
  OnClick(context, p, "sortSaveButton", window, [](StagesSettingsDebug& self) { self.UpdateSort(); });
  OnClick(context, p, "mordaneSaveButton", window, [](StagesSettingsDebug& self) { self.UpdateMordane(); });
  OnClick(context, p, "closeButton", window, [](StagesSettingsDebug& self) { self.Close(); });
}

// "lineTemplate" (a template path), "panelRect" (a path in this template; the
// root when absent).
void ConfigureLevelConfig(LevelConfigDebug& viewer, const json& p, const TemplateContext& context) {
  engine::RectTransform* panel = TemplateParts::Optional<engine::RectTransform>(context, p, "panelRect");
  // Falls back to the viewer's own transform. The cast gives null if that transform is not a
  // RectTransform, and SetLayout then receives null.
  if (panel == nullptr) panel = dynamic_cast<engine::RectTransform*>(&viewer.GetGameObject().GetTransform());
  // Without "lineTemplate" the path given here is used. A value that is present but not a string
  // makes the JSON library throw.
  viewer.SetLayout(p.value("lineTemplate", std::string("DebugPanel/Parts/LevelConfigLine")), panel);
}

// "configInscription", "lineHeight".
void ConfigureConfigElement(LevelConfigElement& element, const json& p, const TemplateContext& context) {
  element.SetInscription(TemplateParts::Optional<engine::Text>(context, p, "configInscription"));
  // The current height is passed as the default, so a template without "lineHeight" keeps the
  // value the element was constructed with.
  element.lineHeight = p.value("lineHeight", element.lineHeight);
}

// "deliveredNotificationsText", "intendedNotificationsText".
void ConfigureNotifications(NotificationsDebug& view, const json& p, const TemplateContext& context) {
  view.SetTexts(TemplateParts::Optional<engine::Text>(context, p, "deliveredNotificationsText"),
                TemplateParts::Optional<engine::Text>(context, p, "intendedNotificationsText"));
}

#ifdef MORDANE_DEVELOPMENT
// "probabilitiesText"; "resetButton", "fakeRewardedOnButton",
// "fakeRewardedOffButton", "saveButton".
void ConfigureRoulettePanel(RouletteDebugMiniPanel& panel, const json& p, const TemplateContext& context) {
  // Despite its key this is an input field, not a label.
  panel.SetProbabilitiesText(TemplateParts::Optional<engine::InputField>(context, p, "probabilitiesText"));
  OnClick(context, p, "resetButton", panel, [](RouletteDebugMiniPanel& self) { self.ResetRoulette(); });
  OnClick(context, p, "fakeRewardedOnButton", panel, [](RouletteDebugMiniPanel& self) { self.ApplyFakeRewarded(); });
  OnClick(context, p, "fakeRewardedOffButton", panel, [](RouletteDebugMiniPanel& self) { self.DeclineFakeRewarded(); });
  OnClick(context, p, "saveButton", panel, [](RouletteDebugMiniPanel& self) { self.SaveProbabilities(); });
}
#endif

}  // namespace

void RegisterDebugComponentTypes(engine::ComponentRegistry& registry) {
  using Corvath::Ui::UiTemplateTypes;
  // The strings are the names templates refer to, so changing one also means changing the
  // templates that use it.
  DebugComponentTypes::Register<ChooseLevelDebug>(registry, "ChooseLevelDebug", ConfigureChooseLevel);
  DebugComponentTypes::Register<LevelDebug>(registry, "LevelDebug", ConfigureLevelDebug);
  // CompleteLevelButton derives directly from engine::Component, not from DebugComponent, so it is
  // registered through UiTemplateTypes.
  UiTemplateTypes::RegisterInjected<CompleteLevelButton>(
      registry, "CompleteLevelButton", [](CompleteLevelButton& button, const json& p, const TemplateContext& context) {
        OnClick(context, p, "button", button, [](CompleteLevelButton& self) { self.CompleteLevel(); });
      });
  DebugComponentTypes::Register<RankSettingsDebug>(
      registry, "RankSettingsDebug", [](RankSettingsDebug& rank, const json& p, const TemplateContext& context) {
        // The rank and score switches share ConfigureSwitch and differ only in the operation
        // passed in.
        ConfigureSwitch(rank, p, context, [](RankSettingsDebug& self) { self.Toggle(); });
      });
  DebugComponentTypes::Register<ScoreSettingsDebug>(
      registry, "ScoreSettingsDebug", [](ScoreSettingsDebug& score, const json& p, const TemplateContext& context) {
        ConfigureSwitch(score, p, context, [](ScoreSettingsDebug& self) { self.ToggleScoreSystem(); });
      });
  DebugComponentTypes::Register<ScorePointsDebug>(registry, "ScorePointsDebug", ConfigureScorePoints);
  DebugComponentTypes::Register<OpenStagesWindow>(
      registry, "OpenStagesWindow", [](OpenStagesWindow& opener, const json& p, const TemplateContext& context) {
        OnClick(context, p, "openButton", opener, [](OpenStagesWindow& self) { self.OpenStagesSettingsWindow(); });
      });
  UiTemplateTypes::RegisterWindow<StagesSettingsDebug>(registry, "StagesSettingsDebug", ConfigureStagesWindow);
  DebugComponentTypes::Register<LevelConfigDebug>(registry, "LevelConfigDebug", ConfigureLevelConfig);
  UiTemplateTypes::RegisterInjected<LevelConfigElement>(registry, "LevelConfigElement", ConfigureConfigElement);
  DebugComponentTypes::Register<InterstitialConfigDebug>(
      registry, "InterstitialConfigDebug",
      [](InterstitialConfigDebug& view, const json& p, const TemplateContext& context) {
        // JSON keys are case-sensitive: this one starts with a capital, unlike the other keys
        // here.
        view.SetText(TemplateParts::Optional<engine::Text>(context, p, "Text"));
      });
  DebugComponentTypes::Register<NotificationsDebug>(registry, "NotificationsDebug", ConfigureNotifications);
  // This type and the next have no wiring function, so no template keys are read for them here.
  DebugComponentTypes::Register<UserIdDebug>(registry, "UserIdDebug");
  DebugComponentTypes::Register<ToolPageDebug>(registry, "ToolPageDebug");
#ifdef MORDANE_DEVELOPMENT
  // Registered under the same condition that compiles ConfigureRoulettePanel; the two must stay
  // together, or this line would name a function that does not exist.
  UiTemplateTypes::RegisterInjected<RouletteDebugMiniPanel>(registry, "RouletteDebugMiniPanel", ConfigureRoulettePanel);
#endif
}

}  // namespace Game::Debug
