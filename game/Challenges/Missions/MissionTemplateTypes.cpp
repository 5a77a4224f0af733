#include "game/Challenges/Missions/MissionTemplateTypes.h"

#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Challenges/Missions/LimitedMovesView.h"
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

}  // namespace

void RegisterMissionTemplates(engine::ComponentRegistry& registry) {
  using Corvath::Ui::UiTemplateTypes;
  UiTemplateTypes::RegisterWindow<LimitedMovesView>(registry, "LimitedMovesView", ConfigureMovesView);
}

}  // namespace Game
