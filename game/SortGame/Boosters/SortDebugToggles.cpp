/*
 * Makes the two debug toggles available to UI templates, with one shared configure step that wires
 * the label and the click of either.
 */
#include "game/SortGame/Boosters/SortDebugToggles.h"

#include "framework/Shared/Ui/TemplateButtons.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"

namespace Game {
namespace {

// A missing or empty "buttonText" gives the toggle no label, which Refresh accepts; a path that is
// given goes through RequireComponent. The click calls Press, so flipping and relabelling stay
// together.
template <class T>
void Configure(T& toggle, const nlohmann::json& p, const engine::TemplateContext& context) {
  const std::string label = p.value("buttonText", std::string());
  toggle.SetLabel(label.empty() ? nullptr : &context.RequireComponent<engine::Text>(label));
  Corvath::Ui::OnTemplateButtonClick(context, p, "button", toggle, [](T& self) { self.Press(); });
}

}  // namespace

void SortDebugToggles::Register(engine::ComponentRegistry& registry) {
  Corvath::Ui::UiTemplateTypes::RegisterInjected<BottleSelectionDebug>(registry, "BottleSelectionDebug",
                                                                       Configure<BottleSelectionDebug>);
  Corvath::Ui::UiTemplateTypes::RegisterInjected<FreeAdditionalBottleDebug>(registry, "FreeAdditionalBottleDebug",
                                                                            Configure<FreeAdditionalBottleDebug>);
}

}  // namespace Game
