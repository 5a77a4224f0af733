#include "game/Shared/Views/Windows/ReviveButtonTypes.h"

#include "engine/ui/Button.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shared/Views/Windows/ReviveButtons.h"
#include "game/Shared/Views/TemplateParts.h"

namespace Game {
namespace {

using engine::TemplateContext;
using nlohmann::json;

// The offer's "button" (which runs it), "noConnection" (shown while no ad is ready), "text" (its text a
// format with {0}), "alphaFader", and "closesWindowWhenWatched": the window it stands in closes once the
// amount is granted, so that play goes on.
template <class T>
void ConfigureReviveButton(T& offer, const json& p, const TemplateContext& context) {
  auto* button = TemplateParts::Optional<engine::Button>(context, p, "button");
  offer.SetButton(button);
  if (p.contains("noConnection")) offer.SetNoConnection(TemplateParts::Object(context, p, "noConnection"));
  offer.SetParts(TemplateParts::Optional<engine::Text>(context, p, "text"),
                 TemplateParts::Optional<AlphaFader>(context, p, "alphaFader"));
  if (p.value("closesWindowWhenWatched", false)) {
    offer.WatchedAd().AddListener([self = engine::MakeWeak(&offer)] {
      if (!self) return;
      if (auto* window = self->GetGameObject().template GetComponentInParent<Corvath::Ui::Window>()) window->Close();
    });
  }
  if (button == nullptr) return;
  button->OnClick().AddListener([self = engine::MakeWeak(&offer)] {
    if (self) self->WatchAd();
  });
}

// "LevelFailedHiddenButton": "button" (the give-up control), "delay" (seconds).
void ConfigureFailedHiddenButton(LevelFailedHiddenButton& hidden, const json& p, const TemplateContext& context) {
  hidden.Configure(TemplateParts::Object(context, p, "button"), p.value("delay", 1.0f));
}

}  // namespace

void RegisterReviveButtons(engine::ComponentRegistry& registry) {
  using Corvath::Ui::UiTemplateTypes;
  UiTemplateTypes::RegisterInjected<AdditionalMovesButton>(registry, "AdditionalMovesButton",
                                                           ConfigureReviveButton<AdditionalMovesButton>);
  UiTemplateTypes::RegisterInjected<AdditionalTimeButton>(registry, "AdditionalTimeButton",
                                                          ConfigureReviveButton<AdditionalTimeButton>);
  UiTemplateTypes::RegisterInjected<LevelFailedHiddenButton>(registry, "LevelFailedHiddenButton",
                                                             ConfigureFailedHiddenButton);
}

}  // namespace Game
