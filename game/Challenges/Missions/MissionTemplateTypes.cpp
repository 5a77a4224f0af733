#include "game/Challenges/Missions/MissionTemplateTypes.h"

#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Challenges/Missions/LimitedMovesView.h"
#include "game/Shared/Challenges/LimitedTimeView.h"
#include "game/Shared/Views/TemplateParts.h"

namespace Game {
namespace {

using engine::TemplateContext;
using nlohmann::json;

// "LimitedMovesView": "movesText", "movesTextBump".
void ConfigureMovesView(LimitedMovesView& view, const json& p, const TemplateContext& context) {
  view.SetParts({.movesText = TemplateParts::Optional<engine::Text>(context, p, "movesText"),
                 .movesTextBump = TemplateParts::Optional<BumpAnimation>(context, p, "movesTextBump")});
}

// "LimitedTimeView": "timeText", "TimerIcon", "TimerPanelBump", "iconBump", "animationTriggerTime" (seconds
// left), "warningAnimations".
void ConfigureTimeView(LimitedTimeView& view, const json& p, const TemplateContext& context) {
  view.SetParts({.timeText = TemplateParts::Optional<engine::Text>(context, p, "timeText"),
                 .iconBump = TemplateParts::Optional<BumpAnimation>(context, p, "iconBump"),
                 .animationTriggerTime = p.value("animationTriggerTime", LimitedTimeView::DefaultAnimationTriggerTime),
                 .warningAnimations = TemplateParts::List<UIAnimationComponent>(context, p, "warningAnimations")});
  if (p.contains("TimerIcon")) view.TimerIcon = engine::MakeWeak(TemplateParts::Transform(context, p, "TimerIcon"));
  view.TimerPanelBump = engine::MakeWeak(TemplateParts::Optional<BumpAnimation>(context, p, "TimerPanelBump"));
}

}  // namespace

void RegisterMissionTemplates(engine::ComponentRegistry& registry) {
  using Corvath::Ui::UiTemplateTypes;
  UiTemplateTypes::RegisterWindow<LimitedMovesView>(registry, "LimitedMovesView", ConfigureMovesView);
  UiTemplateTypes::RegisterWindow<LimitedTimeView>(registry, "LimitedTimeView", ConfigureTimeView);
}

}  // namespace Game
