/*
 * Connects the tutorial's three level-end views and its gallery window to the templates that
 * describe them. RegisterJigsawTutorialTemplates pairs each type name with a configure function,
 * which reads the template's properties and fills the object's public fields by key. The level-end
 * views share one helper for their common fields and bind their own buttons and faders after it.
 * Keys are spelled like the fields they fill, so a key renamed in a template has to be renamed
 * here as well.
 */
#include "game/JigsawPuzzle/Tutorials/JigsawTutorialTemplateTypes.h"

#include "framework/Scripts/Utils/TemplateProperties.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/JigsawPuzzle/Tutorials/JigsawGalleryTutorial.h"
#include "game/JigsawPuzzle/Tutorials/LevelEndJigsawTutorialViews.h"

namespace Game {
namespace {

using Corvath::Utils::TemplateProperties;
using engine::TemplateContext;
using nlohmann::json;

// Takes the base type, so a reference added to LevelEndJigsawTutorialView needs binding only here
// to reach the three views.
void ConfigureLevelEndJigsawView(LevelEndJigsawTutorialView& view, const json& p, const TemplateContext& c) {
  view.jigsawGalleryButton = TemplateProperties::ComponentAt<engine::Button>(p, "jigsawGalleryButton", c);
  view.mask = TemplateProperties::ComponentAt<InvertedUiMask>(p, "mask", c);
  view.clickingHand = TemplateProperties::ComponentAt<engine::Transform>(p, "clickingHand", c);
  view.clickingHandAnimation = TemplateProperties::ComponentAt<ClickingHandAnimation>(p, "clickingHandAnimation", c);
}

void ConfigureLevelCompletedJigsawView(LevelCompletedJigsawTutorialView& view, const json& p,
                                       const TemplateContext& c) {
  // The view is passed as its base, and the shared keys come from the same property object as this
  // view's own keys.
  ConfigureLevelEndJigsawView(view, p, c);
  view.continueButton = TemplateProperties::ComponentAt<engine::Button>(p, "continueButton", c);
  view.homeButton = TemplateProperties::ComponentAt<engine::Button>(p, "homeButton", c);
}

void ConfigureGiftBoxJigsawView(GiftBoxJigsawTutorialView& view, const json& p, const TemplateContext& c) {
  ConfigureLevelEndJigsawView(view, p, c);
  view.claimButton = TemplateProperties::ComponentAt<engine::Button>(p, "claimButton", c);
  view.fadeAnimation = TemplateProperties::ComponentAt<AlphaFader>(p, "fadeAnimation", c);
}

void ConfigureGreenGiftBoxJigsawView(GreenGiftBoxJigsawTutorialView& view, const json& p, const TemplateContext& c) {
  ConfigureLevelEndJigsawView(view, p, c);
  view.continueButton = TemplateProperties::ComponentAt<engine::Button>(p, "continueButton", c);
  view.loseItButton = TemplateProperties::ComponentAt<engine::Button>(p, "loseItButton", c);
  view.getBoxButton = TemplateProperties::ComponentAt<engine::Button>(p, "getBoxButton", c);
  view.buttonsFader = TemplateProperties::ComponentAt<AlphaFader>(p, "buttonsFader", c);
}

// JigsawGalleryTutorial tests the fader and both animations for null before using them, so one
// that does not resolve costs its effect and not the step.
void ConfigureJigsawGalleryTutorial(JigsawGalleryTutorial& window, const json& p, const TemplateContext& c) {
  window.tutorialWindowFader = TemplateProperties::ComponentAt<AlphaFader>(p, "tutorialWindowFader", c);
  window.handAnimation = TemplateProperties::ComponentAt<ClickingHandAnimation>(p, "handAnimation", c);
  window.bumpAnimation = TemplateProperties::ComponentAt<BumpAnimation>(p, "bumpAnimation", c);
  window.tutorialText = TemplateProperties::ComponentAt<engine::Text>(p, "tutorialText", c);
  window.hand = TemplateProperties::ComponentAt<engine::Transform>(p, "hand", c);
  // The field's current value is the fallback, so a template without the key keeps 0.5. A key that
  // holds a string makes the json library throw instead of falling back.
  window.highlightedChipYOffset = p.value("highlightedChipYOffset", window.highlightedChipYOffset);
}

}  // namespace

// Has to run on a registry before templates that name these types are built from it. The names are
// plain strings, so renaming a class does not change what templates must write.
void RegisterJigsawTutorialTemplates(engine::ComponentRegistry& registry) {
  Corvath::Ui::UiTemplateTypes::RegisterInjected<LevelCompletedJigsawTutorialView>(
      registry, "LevelCompletedJigsawTutorialView", ConfigureLevelCompletedJigsawView);
  Corvath::Ui::UiTemplateTypes::RegisterInjected<GiftBoxJigsawTutorialView>(registry, "GiftBoxJigsawTutorialView",
                                                                           ConfigureGiftBoxJigsawView);
  Corvath::Ui::UiTemplateTypes::RegisterInjected<GreenGiftBoxJigsawTutorialView>(
      registry, "GreenGiftBoxJigsawTutorialView", ConfigureGreenGiftBoxJigsawView);
  // Registered as a window, unlike the views above, because the command opens it by type through
  // UiBuilder.
  Corvath::Ui::UiTemplateTypes::RegisterWindow<JigsawGalleryTutorial>(registry, "JigsawGalleryTutorial",
                                                                       ConfigureJigsawGalleryTutorial);
}

}  // namespace Game
