#include "game/ShapesGame/Views/ShapesHudTemplateTypes.h"

#include "engine/tweens/AnimationCurve.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/TemplateButtons.h"
#include "game/Shared/Views/Reminders/Reminder.h"
#include "game/Shared/Views/TemplateParts.h"
#include "game/ShapesGame/Views/HintView.h"
#include "game/ShapesGame/Views/OfferReviveWindow.h"
#include "game/ShapesGame/Views/SkipLevelView.h"

namespace Game::Shapes {
namespace {

using nlohmann::json;
using Corvath::Ui::UiTemplateTypes;

void ConfigureSkip(SkipLevelView& view, const json& p, const engine::TemplateContext& c) {
  SkipLevelView::Parts parts;
  parts.skipButton = TemplateParts::Optional<engine::Button>(c, p, "skipButton");
  parts.canvas = TemplateParts::Transform(c, p, "canvas");
  if (p.contains("appearanceEase")) parts.appearanceEase = p["appearanceEase"].get<engine::AnimationCurve>();
  parts.appearanceDuration = p.value("appearanceDuration", parts.appearanceDuration);
  view.SetParts(std::move(parts));
}

}  // namespace

void RegisterShapesHudTypes(engine::ComponentRegistry& registry) {
  UiTemplateTypes::RegisterInjected<HintView>(
      registry, "HintView", [](HintView& view, const json& p, const engine::TemplateContext& c) {
        view.SetParts({TemplateParts::Optional<engine::Text>(c, p, "count"), TemplateParts::Object(c, p, "adImage"),
                       TemplateParts::Object(c, p, "countImage")});
      });
  UiTemplateTypes::RegisterInjected<HintRemindedButton>(
      registry, "HintRemindedButton", [](HintRemindedButton& button, const json& p, const engine::TemplateContext& c) {
        ConfigureRemindedButton(button, p, c);
        button.SetHintView(TemplateParts::Optional<HintView>(c, p, "hintView"));
      });
  UiTemplateTypes::RegisterInjected<SkipLevelView>(registry, "SkipLevelView", ConfigureSkip);
  UiTemplateTypes::RegisterWindow<OfferReviveWindow>(
      registry, "OfferReviveWindow", [](OfferReviveWindow& window, const json& p, const engine::TemplateContext& c) {
        window.SetScaleAnimation(TemplateParts::Optional<BumpAnimation>(c, p, "scaleAnimation"));
        Corvath::Ui::OnTemplateButtonClick(c, p, "reviveButton", window, [](OfferReviveWindow& w) { w.DoRevive(); });
        Corvath::Ui::OnTemplateButtonClick(c, p, "nextButton", window, [](OfferReviveWindow& w) { w.Next(); });
      });
}

}  // namespace Game::Shapes
