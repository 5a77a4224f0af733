/*
 * Teaches the component registry how to build the tutorial windows and markers from JSON
 * templates. Each registration pairs a type name with a function that copies the template's
 * properties into the view's public fields. The shared helpers fill the hand and caption, and the
 * lambdas add what is particular to one view. The names and property keys are a contract with the
 * templates, so renaming one here means changing it there as well.
 */
#include "game/SortGame/Tutorials/SortTutorialTemplateTypes.h"

#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Shared/Views/TemplateParts.h"
#include "game/SortGame/Tutorials/AdditionalFlaskTutorialView.h"
#include "game/SortGame/Tutorials/BuyChallengeButton.h"
#include "game/SortGame/Tutorials/ChallengesTutorial.h"
#include "game/SortGame/Tutorials/FirstChallengeLevelTutorialView.h"
#include "game/SortGame/Tutorials/FirstSortLevelTutorialView.h"
#include "game/SortGame/Tutorials/OpenFirstChallengeTutorialView.h"
#include "game/SortGame/Tutorials/PlayChallengeButton.h"
#include "game/SortGame/Tutorials/SecondSortLevelTutorialView.h"

namespace Game {
namespace {

using nlohmann::json;
using Corvath::Ui::UiTemplateTypes;

// Keeps the order of the template's list, which matters because the second level's window hands
// its markers out from the front.
std::vector<engine::WeakRef<engine::RectTransform>> Markers(const engine::TemplateContext& context, const json& p,
                                                             const char* key) {
  std::vector<engine::WeakRef<engine::RectTransform>> markers;
  for (engine::RectTransform* marker : TemplateParts::List<engine::RectTransform>(context, p, key)) {
    markers.push_back(engine::MakeWeak(marker));
  }
  return markers;
}

// A template rather than a base-class parameter, because OpenFirstChallengeTutorialView declares
// the same two hand fields without being a BottleGuidanceView.
template <class TView>
void ConfigureHand(TView& view, const json& p, const engine::TemplateContext& context) {
  view.clickingHand = engine::MakeWeak(TemplateParts::Transform(context, p, "clickingHand"));
  // The views hold weak references and test them before use, so a part that is missing or already
  // destroyed leaves the hand out instead of crashing.
  view.clickingHandAnimation = engine::MakeWeak(TemplateParts::Optional<ClickingHandAnimation>(context, p, "clickingHandAnimation"));
}

void ConfigureGuidance(BottleGuidanceView& view, const json& p, const engine::TemplateContext& context) {
  ConfigureHand(view, p, context);
  view.tutorialText = engine::MakeWeak(TemplateParts::Optional<engine::Text>(context, p, "tutorialText"));
}

}  // namespace

void SortTutorialTemplateTypes::Register(engine::ComponentRegistry& registry) {
  UiTemplateTypes::RegisterWindow<FirstSortLevelTutorialView>(
      registry, "FirstSortLevelTutorialView",
      [](FirstSortLevelTutorialView& view, const json& p, const engine::TemplateContext& c) {
        ConfigureGuidance(view, p, c);
        // Passing the field's current value as the fallback keeps the default declared in the
        // class when the key is absent. A value of the wrong type is not replaced by it:
        // nlohmann's value() throws.
        view.firstPhrase = p.value("firstPhrase", view.firstPhrase);
        view.secondPhrase = p.value("secondPhrase", view.secondPhrase);
      });
  UiTemplateTypes::RegisterWindow<SecondSortLevelTutorialView>(
      registry, "SecondSortLevelTutorialView",
      [](SecondSortLevelTutorialView& view, const json& p, const engine::TemplateContext& c) {
        ConfigureGuidance(view, p, c);
        // Without this key the offset stays at the 50 set in the header.
        view.hintOffset = p.value("hintOffset", view.hintOffset);
        view.targetBottleHints = Markers(c, p, "targetBottleHints");
        view.wrongBottleHints = Markers(c, p, "wrongBottleHints");
      });
  UiTemplateTypes::RegisterWindow<AdditionalFlaskTutorialView>(
      registry, "AdditionalFlaskTutorialView",
      [](AdditionalFlaskTutorialView& view, const json& p, const engine::TemplateContext& c) { ConfigureHand(view, p, c); });
  // This view adds no template fields of its own, so the shared function serves directly.
  UiTemplateTypes::RegisterWindow<FirstChallengeLevelTutorialView>(registry, "FirstChallengeLevelTutorialView",
                                                                   ConfigureGuidance);
  UiTemplateTypes::RegisterWindow<OpenFirstChallengeTutorialView>(
      registry, "OpenFirstChallengeTutorialView",
      [](OpenFirstChallengeTutorialView& view, const json& p, const engine::TemplateContext& c) {
        ConfigureHand(view, p, c);
        view.verticalHandOffset = p.value("verticalHandOffset", view.verticalHandOffset);
      });
  // Registered as an injected component rather than a window; it reads a single number, so the
  // template context goes unused.
  UiTemplateTypes::RegisterInjected<ChallengesTutorial>(
      registry, "ChallengesTutorial", [](ChallengesTutorial& tutorial, const json& p, const engine::TemplateContext&) {
        tutorial.tutorialWindowDelay = p.value("tutorialWindowDelay", tutorial.tutorialWindowDelay);
      });
  // The two buttons take no properties: OpenFirstChallengeTutorialView finds them by type under
  // the home window.
  registry.Register<BuyChallengeButton>("BuyChallengeButton");
  registry.Register<PlayChallengeButton>("PlayChallengeButton");
}

}  // namespace Game
