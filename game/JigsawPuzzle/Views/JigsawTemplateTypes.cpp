/*
 * Connects the gallery's components to the JSON templates that build its page, tab reminder and ad
 * offer. RegisterJigsawTemplates ties each type name to a configure function; when a template
 * names that type, the function gets the new component, its JSON and a context that finds other
 * objects of the template. It hands over parts and settings and hooks up clicks. Parts looked up
 * as optional may be missing, while those asked for with RequireComponent must exist. Listeners
 * set up here hold their component weakly, so a click or page event that comes after it is gone
 * does nothing.
 */
#include "game/JigsawPuzzle/Views/JigsawTemplateTypes.h"

#include "engine/templates/JsonMath.h"
#include "framework/Shared/Ui/TemplateButtons.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/JigsawPuzzle/Views/JigsawButtons.h"
#include "game/JigsawPuzzle/Views/JigsawChipsAdProposalWindow.h"
#include "game/JigsawPuzzle/Views/JigsawGalleryScreen.h"
#include "game/JigsawPuzzle/Views/JigsawPageViews.h"
#include "game/Shared/Views/Carousel/CarouselWindow.h"
#include "game/Shared/Views/ShellViewTypes.h"
#include "game/Shared/Views/TemplateParts.h"

namespace Game {
namespace {

using Corvath::Ui::OnTemplateButtonClick;
using Corvath::Ui::UiTemplateTypes;
using engine::TemplateContext;
using nlohmann::json;

// "JigsawGalleryScreen": "page" (the CarouselWindow whose activation and deactivation it tells), "views" (the
// template of the page's views, built into the page when it wakes).
void ConfigureJigsawGalleryScreen(JigsawGalleryScreen& screen, const json& p, const TemplateContext& context) {
  // Set before the early return, so a screen without a page still knows its views template; it
  // just is not told of activation.
  screen.SetViewsTemplate(p.value("views", std::string()));
  auto* page = TemplateParts::Optional<CarouselWindow>(context, p, "page");
  if (page == nullptr) return;
  // The listener lives on the page, which may outlast the screen. The weak handle is checked at
  // each call, so a late event finds nothing to call instead of a dead screen.
  page->OnActivate().AddListener([self = engine::MakeWeak(&screen)] {
    if (self) self->OnActivate();
  });
  page->OnDeactivate().AddListener([self = engine::MakeWeak(&screen)] {
    if (self) self->OnDeactivate();
  });
}

// "PuzzleName": "text".
void ConfigurePuzzleName(PuzzleName& name, const json& p, const TemplateContext& context) {
  name.SetText(TemplateParts::Optional<engine::Text>(context, p, "text"));
}

// "ScrollPointBar": "dotSprite", "dotSize", "activatedColor", "deactivatedColor" of the dots it makes.
void ConfigureScrollPointBar(ScrollPointBar& bar, const json& p, const TemplateContext&) {
  // Starts from the default look and passes each default back as the fallback, so a template lists
  // only what it changes. A number of the wrong JSON type throws instead of falling back.
  ScrollPoint::Look look;
  look.sprite = p.value("dotSprite", look.sprite);
  look.size = p.value("dotSize", look.size);
  look.activatedColor = p.value("activatedColor", look.activatedColor);
  look.deactivatedColor = p.value("deactivatedColor", look.deactivatedColor);
  bar.SetLook(look);
}

// "JigsawPuzzleProgressBar": "progressLine" (the fill image), "parent" (hidden once the gallery is passed),
// "progressDuration", "progressEase".
void ConfigureProgressBar(JigsawPuzzleProgressBar& bar, const json& p, const TemplateContext& context) {
  // The key initialViewValue is read too and is 0 when absent. The maximum is fixed at 1, so a
  // template cannot rescale the bar: progress is always a share, such as 3/9.
  bar.Configure({.initialViewValue = p.value("initialViewValue", 0.0f),
                 .maximumViewValue = 1,
                 .progressDuration = p.value("progressDuration", 0.5f),
                 .progressEase = TemplateParts::Ease(p, "progressEase", engine::Ease::InOutQuad)});
  bar.SetProgressLine(TemplateParts::Optional<engine::Image>(context, p, "progressLine"));
  bar.SetParent(TemplateParts::Object(context, p, "parent"));
  // Comes last, once the range and the fill image are set, so that the bar starts out at zero
  // progress with both in place.
  bar.Init(0);
}

// "JigsawConfettiSpawner": "confetti" (a ConfettiEffectGUI), "particlesPositions" (the anchors of its bursts).
void ConfigureConfetti(JigsawConfettiSpawner& spawner, const json& p, const TemplateContext& context) {
  // The anchors come as a list, so the number of burst positions is up to the template.
  spawner.SetParts(TemplateParts::Optional<Corvath::Ui::ConfettiEffectGUI>(context, p, "confetti"),
                   TemplateParts::List<engine::Transform>(context, p, "particlesPositions"));
}

// "JigsawPanel": "progressBar", "counter" (an AnimatedIntProgress), "fader" (an AlphaFader).
void ConfigurePanel(JigsawPanel& panel, const json& p, const TemplateContext& context) {
  // The three parts are found by separate paths, so they may sit on different objects of the
  // template.
  panel.SetParts({.progressBar = TemplateParts::Optional<JigsawPuzzleProgressBar>(context, p, "progressBar"),
                  .counter = TemplateParts::Optional<AnimatedIntProgress>(context, p, "counter"),
                  .fader = TemplateParts::Optional<AlphaFader>(context, p, "fader")});
}

// "FreeChipButton": "button" (its click asks for the chip), "layoutGroup" (the row it sits in).
void ConfigureFreeChip(FreeChipButton& button, const json& p, const TemplateContext& context) {
  // The same "button" key is used twice: here the component receives the button itself, whose
  // interactable state it controls, and below the click is wired to it. The layout group may be
  // null.
  button.SetParts(&context.RequireComponent<engine::Button>(p.value("button", std::string())),
                  TemplateParts::Optional<engine::LayoutGroup>(context, p, "layoutGroup"));
  OnTemplateButtonClick(context, p, "button", button, [](FreeChipButton& self) { self.GetFreeChip(); });
}

// "JigsawGalleryHomeButton": "button".
void ConfigureHomeButton(JigsawGalleryHomeButton& home, const json& p, const TemplateContext& context) {
  // As with the free chip, the button must exist, and it is both handed to the component and wired
  // to its click.
  home.SetButton(&context.RequireComponent<engine::Button>(p.value("button", std::string())));
  OnTemplateButtonClick(context, p, "button", home, [](JigsawGalleryHomeButton& self) { self.GoHome(); });
}

// Adds the same action to each button listed under the key; a list without entries adds none. The
// action is captured by value because the listeners outlive this call, and the window is held
// weakly, so a click after it is gone is ignored.
template <class F>
void OnEachButton(const TemplateContext& context, const json& p, const char* key, JigsawChipsAdProposalWindow& window,
                  F action) {
  for (engine::Button* button : TemplateParts::List<engine::Button>(context, p, key)) {
    button->OnClick().AddListener([self = engine::MakeWeak(&window), action] {
      if (self) action(*self.Get());
    });
  }
}

// Builds the keys from a prefix: "main" gives "mainBody", "mainScalable", "mainFadableImages" and
// "mainFadableGroups". A new body therefore needs only its own prefix and those four keys. The
// joined strings last until the whole return expression is done, which keeps the c_str pointers
// valid during the lookups.
JigsawChipsAdProposalWindow::Body ProposalBody(const TemplateContext& context, const json& p, const std::string& name) {
  return {.root = TemplateParts::Object(context, p, (name + "Body").c_str()),
          .scalableElements = TemplateParts::List<engine::Transform>(context, p, (name + "Scalable").c_str()),
          .fadableImages = TemplateParts::List<engine::Image>(context, p, (name + "FadableImages").c_str()),
          .fadableGroups = TemplateParts::List<engine::CanvasGroup>(context, p, (name + "FadableGroups").c_str())};
}

// "JigsawChipsAdProposalWindow": "mainBody" and "dismissBody" with their "...Scalable", "...FadableImages" and
// "...FadableGroups" (paths), "adButton", "closeButtons", "continueButtons", "descriptionText" (its text the
// format of ads and chips), "adsCounterText", "adsCounterTextFormat", "openingSeconds". The window's own
// canvas group gates every control.
void ConfigureProposalWindow(JigsawChipsAdProposalWindow& window, const json& p, const TemplateContext& context) {
  JigsawChipsAdProposalWindow::Parts parts;
  parts.mainBody = ProposalBody(context, p, "main");
  parts.dismissBody = ProposalBody(context, p, "dismiss");
  parts.adButton = TemplateParts::Optional<engine::Button>(context, p, "adButton");
  // Taken from the window's own object and not from a key, so a template must put the canvas group
  // beside the window component.
  parts.canvasGroup = window.GetGameObject().GetComponent<engine::CanvasGroup>();
  parts.descriptionText = TemplateParts::Optional<engine::Text>(context, p, "descriptionText");
  parts.adsCounterText = TemplateParts::Optional<engine::Text>(context, p, "adsCounterText");
  // The defaults come from Parts itself, here and for the opening time, so they are kept in one
  // place.
  parts.adsCounterTextFormat = p.value("adsCounterTextFormat", parts.adsCounterTextFormat);
  parts.openingSeconds = p.value("openingSeconds", parts.openingSeconds);
  // The parts are moved out, so nothing below may read them again. The window has them before a
  // close or continue button can call it. The ad button gets no listener here; it is only passed
  // along.
  window.SetParts(std::move(parts));
  OnEachButton(context, p, "closeButtons", window, [](JigsawChipsAdProposalWindow& self) { self.TryClose(); });
  OnEachButton(context, p, "continueButtons", window,
               [](JigsawChipsAdProposalWindow& self) { self.ContinueToProposal(); });
}

// "CloseJigsawGalleryButton": "button".
void ConfigureCloseButton(CloseJigsawGalleryButton& close, const json& p, const TemplateContext& context) {
  // Only the click is wired; unlike the home button, this component is not given the button
  // itself.
  OnTemplateButtonClick(context, p, "button", close, [](CloseJigsawGalleryButton& self) { self.CloseJigsawGallery(); });
}

// "JigsawPuzzleReminder": the reminder's fields and "chipsCount" (a text).
void ConfigureJigsawReminder(JigsawPuzzleReminder& reminder, const json& p, const TemplateContext& context) {
  // The keys shared by all reminders are read by the common function first, and this adds just the
  // chips text.
  ConfigureReminder(reminder, p, context);
  reminder.SetChipsCount(TemplateParts::Optional<engine::Text>(context, p, "chipsCount"));
}

}  // namespace

// The strings are the names that templates use, so renaming one here breaks each template that
// still has the old name. A type that is not registered here cannot be built by name from the
// gallery's layouts.
void RegisterJigsawTemplates(engine::ComponentRegistry& registry) {
  UiTemplateTypes::RegisterInjected<JigsawGalleryScreen>(registry, "JigsawGalleryScreen", ConfigureJigsawGalleryScreen);
  UiTemplateTypes::RegisterInjected<PuzzleName>(registry, "PuzzleName", ConfigurePuzzleName);
  UiTemplateTypes::RegisterInjected<ScrollPointBar>(registry, "ScrollPointBar", ConfigureScrollPointBar);
  UiTemplateTypes::RegisterInjected<JigsawPuzzleProgressBar>(registry, "JigsawPuzzleProgressBar", ConfigureProgressBar);
  UiTemplateTypes::RegisterInjected<JigsawPanel>(registry, "JigsawPanel", ConfigurePanel);
  UiTemplateTypes::RegisterInjected<JigsawConfettiSpawner>(registry, "JigsawConfettiSpawner", ConfigureConfetti);
  UiTemplateTypes::RegisterInjected<FreeChipButton>(registry, "FreeChipButton", ConfigureFreeChip);
  UiTemplateTypes::RegisterInjected<JigsawGalleryHomeButton>(registry, "JigsawGalleryHomeButton", ConfigureHomeButton);
  UiTemplateTypes::RegisterInjected<CloseJigsawGalleryButton>(registry, "CloseJigsawGalleryButton",
                                                              ConfigureCloseButton);
  // Registered without a configure function, so it takes no keys from this code.
  UiTemplateTypes::RegisterInjected<BlockableButton>(registry, "BlockableButton");
  UiTemplateTypes::RegisterInjected<JigsawPuzzleReminder>(registry, "JigsawPuzzleReminder", ConfigureJigsawReminder);
  // The lambda takes the exact fader type the registration expects and passes it on to the
  // function that the screen faders share.
  UiTemplateTypes::RegisterInjected<JigsawGalleryGlobalFader>(
      registry, "JigsawGalleryGlobalFader",
      [](JigsawGalleryGlobalFader& fader, const json& p, const TemplateContext& c) { ConfigureScreenFader(fader, p, c); });
  // Registered as a window, unlike the components above.
  UiTemplateTypes::RegisterWindow<JigsawChipsAdProposalWindow>(registry, "JigsawChipsAdProposalWindow",
                                                              ConfigureProposalWindow);
}

}  // namespace Game
