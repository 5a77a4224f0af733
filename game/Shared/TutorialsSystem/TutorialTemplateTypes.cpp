/*
 * Lets templates create the two tutorial windows and the pointing hand from JSON. Each Configure
 * function fills one component from its properties: references to other components are looked up
 * by property key through the template context, while plain values fall back to what the field
 * already holds. The transparent buttons are wired to their window's methods in the same pass.
 * RegisterTutorialTemplateTypes ties each function to the type name a template uses, so it must
 * run before a template naming one of these types is instantiated.
 */
#include "game/Shared/TutorialsSystem/TutorialTemplateTypes.h"

#include <string>

#include "engine/templates/JsonMath.h"
#include "framework/Scripts/Utils/TemplateProperties.h"
#include "framework/Shared/Ui/TemplateButtons.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Shared/TutorialsSystem/ClickingHandAnimation.h"
#include "game/Shared/TutorialsSystem/GameStartTutorialView.h"
#include "game/Shared/TutorialsSystem/HomePageTutorialView.h"
#include "game/Shared/Views/Helpers/ViewHelpers.h"

namespace Game {
namespace {

using nlohmann::json;
using Corvath::Utils::TemplateProperties;

// T appears only in the return type, so it can't be deduced and each call names it; it has to suit
// the field being assigned. The views hold weak references and so don't own the components they
// point at.
template <class T>
engine::WeakRef<T> At(const json& properties, const char* key, const engine::TemplateContext& context) {
  return TemplateProperties::ComponentAt<T>(properties, key, context);
}

void ConfigureHand(ClickingHandAnimation& hand, const json& properties, const engine::TemplateContext& context) {
  hand.ClickingHand = At<engine::Transform>(properties, "clickingHand", context);
  // The field's current value is the default, so a template that leaves out "duration" keeps it.
  // The fallback covers a missing key only: a key whose value can't be converted throws instead.
  hand.Duration = properties.value("duration", hand.Duration);
  hand.InitialOffset = properties.value("initialOffset", hand.InitialOffset);
  hand.Offset = properties.value("offset", hand.Offset);
  hand.MovementEase = TemplateProperties::Ease(properties, "movementEase", hand.MovementEase);
}

void ConfigureGameStart(GameStartTutorialView& view, const json& properties, const engine::TemplateContext& context) {
  view.mask = At<InvertedUiMask>(properties, "mask", context);
  view.maskImage = At<engine::Image>(properties, "maskImage", context);
  view.clickingHand = At<engine::Transform>(properties, "clickingHand", context);
  view.clickingHandAnimation = At<ClickingHandAnimation>(properties, "clickingHandAnimation", context);
  view.invisibleButton = At<engine::Button>(properties, "invisibleButton", context);
  view.sortButtonPath = properties.value("sortButtonPath", view.sortButtonPath);
  // The key that filled the field above is used again for the click, so both refer to the same
  // button. The handler receives the view as its argument and captures nothing.
  Corvath::Ui::OnTemplateButtonClick(context, properties, "invisibleButton", view,
                                     [](GameStartTutorialView& self) { self.SwitchToVantrel(); });
}

void ConfigureHomePage(HomePageTutorialView& view, const json& properties, const engine::TemplateContext& context) {
  view.mask = At<InvertedUiMask>(properties, "mask", context);
  view.maskCanvasGroup = At<engine::CanvasGroup>(properties, "maskCanvasGroup", context);
  view.clickingHand = At<engine::Transform>(properties, "clickingHand", context);
  view.clickingHandAnimation = At<ClickingHandAnimation>(properties, "clickingHandAnimation", context);
  view.clickingHandOriginalImage = At<engine::Image>(properties, "clickingHandOriginalImage", context);
  view.clickingHandCopyImage = At<engine::Image>(properties, "clickingHandCopyImage", context);
  view.settingsButtonMaskSprite = properties.value("settingsButtonMaskSprite", view.settingsButtonMaskSprite);
  view.settingsMaskScale = properties.value("settingsMaskScale", view.settingsMaskScale);
  view.settingsMaskOffset = properties.value("settingsMaskOffset", view.settingsMaskOffset);
  view.homeButtonMaskSprite = properties.value("homeButtonMaskSprite", view.homeButtonMaskSprite);
  view.settingsTransparentButton = At<engine::Button>(properties, "settingsTransparentButton", context);
  view.homeTransparentButton = At<engine::Button>(properties, "homeTransparentButton", context);
  view.challengeButtonTutorialScale = properties.value("challengeButtonTutorialScale", view.challengeButtonTutorialScale);
  view.carouselPath = properties.value("carouselPath", view.carouselPath);
  view.challengesButtonPath = properties.value("challengesButtonPath", view.challengesButtonPath);
  // Each transparent button starts a different action. Its key must stay equal to the one read for
  // the matching field above, or the view would hold one button and listen to another.
  Corvath::Ui::OnTemplateButtonClick(context, properties, "settingsTransparentButton", view,
                                     [](HomePageTutorialView& self) { self.OpenSettings(); });
  Corvath::Ui::OnTemplateButtonClick(context, properties, "homeTransparentButton", view,
                                     [](HomePageTutorialView& self) { self.GoToHome(); });
}

}  // namespace

void RegisterTutorialTemplateTypes(engine::ComponentRegistry& registry) {
  // The hand is a plain component and registers directly, while the two views go through the
  // window registration. The strings are what a template writes as a component's "type", so
  // renaming one means changing the templates too.
  registry.Register<ClickingHandAnimation>("ClickingHandAnimation", ConfigureHand);
  Corvath::Ui::UiTemplateTypes::RegisterWindow<GameStartTutorialView>(registry, "GameStartTutorialView",
                                                                       ConfigureGameStart);
  Corvath::Ui::UiTemplateTypes::RegisterWindow<HomePageTutorialView>(registry, "HomePageTutorialView",
                                                                      ConfigureHomePage);
}

}  // namespace Game
