/*
 * Teaches the component registry how to build the tutorial's window and its timer flight from
 * template data. Each reader copies plain values and resolves the named parts into weak
 * references, so the window and the flight do not own the objects they point to.
 */
#include "game/SortGame/Tutorials/TimeAttackTutorialTemplateTypes.h"

#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Shared/Views/TemplateParts.h"
#include "game/SortGame/Tutorials/TimeAttackTutorialWindow.h"

namespace Game {

void TimeAttackTutorialTemplateTypes::Register(engine::ComponentRegistry& registry) {
  using nlohmann::json;
  using Corvath::Ui::UiTemplateTypes;
  UiTemplateTypes::RegisterWindow<TimeAttackTutorialWindow>(
      registry, "TimeAttackTutorialWindow",
      [](TimeAttackTutorialWindow& window, const json& p, const engine::TemplateContext& c) {
        // A key missing from the template leaves the member's own default in place. The duration
        // and the ease below are read with the same fallback.
        window.tutorialText = p.value("tutorialText", window.tutorialText);
        // The parts are optional, so the window's code has to check each reference before use.
        window.text = engine::MakeWeak(TemplateParts::Optional<engine::Text>(c, p, "text"));
        window.timeText = engine::MakeWeak(TemplateParts::Optional<engine::Text>(c, p, "timeText"));
        window.tutorialTimerAnimation =
            engine::MakeWeak(TemplateParts::Optional<TutorialTimerAnimation>(c, p, "tutorialTimerAnimation"));
        window.alphaFader = engine::MakeWeak(TemplateParts::Optional<AlphaFader>(c, p, "alphaFader"));
        window.button = engine::MakeWeak(TemplateParts::Optional<engine::Button>(c, p, "button"));
      });
  UiTemplateTypes::RegisterInjected<TutorialTimerAnimation>(
      registry, "TutorialTimerAnimation", [](TutorialTimerAnimation& flight, const json& p, const engine::TemplateContext& c) {
        flight.timerIcon = engine::MakeWeak(TemplateParts::Optional<engine::Image>(c, p, "timerIcon"));
        flight.duration = p.value("duration", flight.duration);
        flight.ease = TemplateParts::Ease(p, "ease", flight.ease);
      });
}

}  // namespace Game
