/*
 * Connects the type names used in UI templates with the mission components they configure.
 * RegisterMissionTemplates gives the registry each name together with a function that reads the
 * component's JSON parameters, resolves the elements they name through TemplateParts and stores
 * them on the component. Windows go through RegisterWindow and the other components through
 * RegisterInjected.
 */
#include "game/Challenges/Missions/MissionTemplateTypes.h"

#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Challenges/Missions/LimitedMovesTutorialWindow.h"
#include "game/Challenges/Missions/LimitedMovesView.h"
#include "game/Shared/Challenges/ChallengesViewElements.h"
#include "game/Shared/Challenges/LimitedTimeView.h"
#include "game/Shared/Views/TemplateParts.h"

namespace Game {
namespace {

using engine::TemplateContext;
using nlohmann::json;

// "LimitedMovesView": "movesText", "movesTextBump".
void ConfigureMovesView(LimitedMovesView& view, const json& p, const TemplateContext& context) {
  // The view holds both parts as weak references, so the pointers passed here carry no ownership.
  view.SetParts({.movesText = TemplateParts::Optional<engine::Text>(context, p, "movesText"),
                 .movesTextBump = TemplateParts::Optional<BumpAnimation>(context, p, "movesTextBump")});
}

// "LimitedTimeView": "timeText", "TimerIcon", "TimerPanelBump", "iconBump", "animationTriggerTime" (seconds
// left), "warningAnimations".
void ConfigureTimeView(LimitedTimeView& view, const json& p, const TemplateContext& context) {
  // animationTriggerTime falls back to the view's own constant when its key is absent. A key that
  // is present with a value that does not convert makes the json call throw instead.
  view.SetParts({.timeText = TemplateParts::Optional<engine::Text>(context, p, "timeText"),
                 .iconBump = TemplateParts::Optional<BumpAnimation>(context, p, "iconBump"),
                 .animationTriggerTime = p.value("animationTriggerTime", LimitedTimeView::DefaultAnimationTriggerTime),
                 .warningAnimations = TemplateParts::List<UIAnimationComponent>(context, p, "warningAnimations")});
  // Looked up only when the key is there; without it the field keeps the value it had.
  if (p.contains("TimerIcon")) view.TimerIcon = engine::MakeWeak(TemplateParts::Transform(context, p, "TimerIcon"));
  view.TimerPanelBump = engine::MakeWeak(TemplateParts::Optional<BumpAnimation>(context, p, "TimerPanelBump"));
}

// "LimitedMovesTutorialWindow": "tutorialText", "text", "movesText", "tutorialMovesAnimation", "alphaFader",
// "button".
void ConfigureMovesTutorial(LimitedMovesTutorialWindow& window, const json& p, const TemplateContext& context) {
  // The current value is passed as the default, so a template without the key keeps the text the
  // window already has.
  window.tutorialText = p.value("tutorialText", window.tutorialText);
  // The elements from here on are kept as weak references, so the window does not keep them alive.
  window.text = engine::MakeWeak(TemplateParts::Optional<engine::Text>(context, p, "text"));
  window.movesText = engine::MakeWeak(TemplateParts::Optional<engine::Text>(context, p, "movesText"));
  window.tutorialMovesAnimation =
      engine::MakeWeak(TemplateParts::Optional<TutorialMovesAnimation>(context, p, "tutorialMovesAnimation"));
  window.alphaFader = engine::MakeWeak(TemplateParts::Optional<AlphaFader>(context, p, "alphaFader"));
  window.button = engine::MakeWeak(TemplateParts::Optional<engine::Button>(context, p, "button"));
}

// "TutorialMovesAnimation": "movesText" (the text that flies), "duration", "ease".
void ConfigureMovesFlight(TutorialMovesAnimation& flight, const json& p, const TemplateContext& context) {
  flight.movesText = engine::MakeWeak(TemplateParts::Optional<engine::Text>(context, p, "movesText"));
  // Duration and ease both default to what the component already holds, so a template need name
  // only what it changes.
  flight.duration = p.value("duration", flight.duration);
  flight.ease = TemplateParts::Ease(p, "ease", flight.ease);
}

// "ChallengesViewElementsHider" and "…Shower": "objects" (paths).
template <class T>
void ConfigureViewElements(T& elements, const json& p, const TemplateContext& context) {
  // Serves any component with a SetObjects method, which is why the hider and the shower can share
  // it.
  elements.SetObjects(TemplateParts::Objects(context, p, "objects"));
}

}  // namespace

// The string is the name a template uses and has to match it exactly; renaming the C++ class alone
// does not change it. The configure function has to take the same component type as the template
// argument.
void RegisterMissionTemplates(engine::ComponentRegistry& registry) {
  using Corvath::Ui::UiTemplateTypes;
  UiTemplateTypes::RegisterWindow<LimitedMovesView>(registry, "LimitedMovesView", ConfigureMovesView);
  UiTemplateTypes::RegisterWindow<LimitedTimeView>(registry, "LimitedTimeView", ConfigureTimeView);
  UiTemplateTypes::RegisterWindow<LimitedMovesTutorialWindow>(registry, "LimitedMovesTutorialWindow",
                                                              ConfigureMovesTutorial);
  UiTemplateTypes::RegisterInjected<TutorialMovesAnimation>(registry, "TutorialMovesAnimation", ConfigureMovesFlight);
  // The instantiation is spelled out for this component, and the shower below gets its own.
  UiTemplateTypes::RegisterInjected<ChallengesViewElementsHider>(registry, "ChallengesViewElementsHider",
                                                                 ConfigureViewElements<ChallengesViewElementsHider>);
  UiTemplateTypes::RegisterInjected<ChallengesViewElementsShower>(registry, "ChallengesViewElementsShower",
                                                                  ConfigureViewElements<ChallengesViewElementsShower>);
}

}  // namespace Game
