#include "game/TimeAttack/Views/TimeAttackTemplateTypes.h"

#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Challenges/Views/ChallengeTemplates.h"
#include "game/Shared/Views/TemplateParts.h"
#include "game/Shared/Views/Windows/AdditionalLevelRewardButton.h"
#include "game/TimeAttack/Views/TimeAttackCompletedWindow.h"
#include "game/TimeAttack/Views/TimeAttackProgressWindow.h"

namespace Game {
namespace {

using engine::TemplateContext;
using nlohmann::json;

// The completed window's parts, and "simpleContinueElements", the two bonus containers,
// "rouletteAdditionalLevelRewardView", "additionalCoinsRewardText", "levelScoreMovementAnimation" and the
// "bonusButtons" whose granted ad raises the reward.
template <class T>
void ConfigureTimeAttackCompleted(T& window, const json& p, const TemplateContext& context) {
  ConfigureChallengeCompletedWindow(window, p, context);
  window.SetBonusParts(
      {.simpleContinueElements = TemplateParts::Objects(context, p, "simpleContinueElements"),
       .fixedAmountAdditionalCoinsRewardContainer =
           TemplateParts::Object(context, p, "fixedAmountAdditionalCoinsRewardContainer"),
       .rouletteAdditionalCoinsRewardContainer = TemplateParts::Object(context, p, "rouletteAdditionalCoinsRewardContainer"),
       .rouletteAdditionalLevelRewardView =
           TemplateParts::Optional<RouletteAdditionalLevelRewardView>(context, p, "rouletteAdditionalLevelRewardView"),
       .additionalCoinsRewardText = TemplateParts::Optional<engine::Text>(context, p, "additionalCoinsRewardText"),
       .levelScoreMovementAnimation =
           TemplateParts::Optional<LevelScoreMovementAnimation>(context, p, "levelScoreMovementAnimation")});
  for (auto* bonus : TemplateParts::List<AdditionalLevelRewardButton>(context, p, "bonusButtons")) {
    bonus->AdditionalRewardGranted().AddListener([self = engine::MakeWeak(&window)] {
      if (self) self->IncreaseOverallLevelReward();
    });
  }
}

// The heads-up window: "levelNumber" and "UiFader" (the fader of the heads-up parts).
void ConfigureTimeAttackProgress(TimeAttackProgressWindow& window, const json& p, const TemplateContext& context) {
  window.SetLevelNumber(TemplateParts::Optional<LevelNumber>(context, p, "levelNumber"));
  window.SetUiFader(TemplateParts::Optional<Corvath::Ui::UiFader>(context, p, "UiFader"));
}

}  // namespace

void RegisterTimeAttackTemplates(engine::ComponentRegistry& registry) {
  using Corvath::Ui::UiTemplateTypes;
  UiTemplateTypes::RegisterWindow<TimeAttackCompletedWindow>(registry, "TimeAttackCompletedWindow",
                                                             ConfigureTimeAttackCompleted<TimeAttackCompletedWindow>);
  UiTemplateTypes::RegisterWindow<TimeAttackCompletedWindowMrec>(
      registry, "TimeAttackCompletedWindowMrec", ConfigureTimeAttackCompleted<TimeAttackCompletedWindowMrec>);
  UiTemplateTypes::RegisterWindow<TimeAttackProgressWindow>(registry, "TimeAttackProgressWindow",
                                                            ConfigureTimeAttackProgress);
}

}  // namespace Game
