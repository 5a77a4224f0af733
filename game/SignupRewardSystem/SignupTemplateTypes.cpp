/*
 * Connects the sign-up windows, the gift row and the two offer buttons to the UI templates. For
 * each component type a function reads the part names from the template's JSON, looks the parts up
 * through the context and hands them to the component. The components keep plain pointers to these
 * parts and don't own them.
 */
#include "game/SignupRewardSystem/SignupTemplateTypes.h"

#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Shared/Views/TemplateParts.h"
#include "game/SignupRewardSystem/SignupButtons.h"
#include "game/SignupRewardSystem/SignupWindows.h"

namespace Game {
namespace {

using engine::TemplateContext;
using nlohmann::json;
namespace Parts = TemplateParts;

// Fills a local Parts first, so the window gets its complete set in one call, which replaces
// whatever it held before.
void ConfigureOfferWindow(SignupRewardWindow& window, const json& p, const TemplateContext& context) {
  SignupRewardWindow::Parts parts;
  parts.closeButton = Parts::Optional<engine::Button>(context, p, "closeButton");
  parts.signInButton = Parts::Optional<engine::Button>(context, p, "signInButton");
  parts.rewardsContainer = Parts::Transform(context, p, "rewardsContainer");
  parts.buttonTransform = Parts::Transform(context, p, "buttonTransform");
  parts.timerText = Parts::Optional<engine::Text>(context, p, "timerText");
  // Without this key the default "{0}:{1}:{2}" from Parts stays. A value that is not a string
  // makes the JSON library throw.
  parts.timerTextFormat = p.value("timerTextFormat", parts.timerTextFormat);
  window.SetParts(parts);
}

void ConfigureFakeWindow(SignupCheckFakeWindow& window, const json& p, const TemplateContext& context) {
  // Designated initializers must follow the order in which Parts declares its fields, so
  // reordering the struct means reordering them here as well.
  window.SetParts({.fillImage = Parts::Optional<engine::Image>(context, p, "fillImage"),
                   .fillText = Parts::Optional<engine::Text>(context, p, "fillText")});
}

void ConfigureClaimWindow(SignupClaimWindow& window, const json& p, const TemplateContext& context) {
  window.SetParts({.rewardsTransform = Parts::Transform(context, p, "rewardsTransform"),
                   .claimButton = Parts::Optional<engine::Button>(context, p, "claimButton")});
}

}  // namespace

// The configure functions run later, when a component is built from a template; this call just
// hands them to the registry.
void RegisterSignupRewardTemplates(engine::ComponentRegistry& registry) {
  using Corvath::Ui::UiTemplateTypes;
  UiTemplateTypes::RegisterWindow<SignupRewardWindow>(registry, "SignupRewardWindow", ConfigureOfferWindow);
  UiTemplateTypes::RegisterWindow<SignupCheckFakeWindow>(registry, "SignupCheckFakeWindow", ConfigureFakeWindow);
  UiTemplateTypes::RegisterWindow<SignupClaimWindow>(registry, "SignupClaimWindow", ConfigureClaimWindow);
  // The row has no Inject method, as its icon and count arrive through Initialize, so the plain
  // registration is enough.
  registry.Register<SignUpRewardView>("SignUpRewardView", [](SignUpRewardView& view, const json& p,
                                                             const TemplateContext& context) {
    view.SetParts({.iconImage = Parts::Optional<engine::Image>(context, p, "iconImage"),
                   .amountText = Parts::Optional<engine::Text>(context, p, "amountText")});
  });
  UiTemplateTypes::RegisterInjected<SignupRewardButton>(
      registry, "SignupRewardButton", [](SignupRewardButton& button, const json& p, const TemplateContext& context) {
        button.SetButton(Parts::Optional<engine::Button>(context, p, "button"));
        button.SetGlow(Parts::Optional<engine::Image>(context, p, "glow"));
      });
  UiTemplateTypes::RegisterInjected<SignUpSettingsButton>(
      registry, "SignUpSettingsButton", [](SignUpSettingsButton& button, const json& p, const TemplateContext& context) {
        button.SetButton(Parts::Optional<engine::Button>(context, p, "button"));
      });
}

}  // namespace Game
