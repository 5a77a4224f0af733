#include "game/Shared/Support/SupportTemplates.h"

#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Shared/Support/MordaneSupportWindow.h"
#include "game/Shared/Support/SupportFormTemplate.h"

namespace Game {
namespace {

using engine::TemplateContext;
using nlohmann::json;
using SupportFormTemplate::Part;

void ConfigureSupportWindow(MordaneSupportWindow& window, const json& p, const TemplateContext& context) {
  SupportFormTemplate::Configure(window, p, context);
  window.SetThumbnailViewer(Part<engine::Image>(context, p, "thumbnailViewer"));
}

void ConfigureOpenSupportButton(OpenSupportButton& button, const json& p, const TemplateContext& context) {
  button.SetParts(button.GetGameObject().GetComponent<engine::Button>(),
                  Part<Corvath::Ui::Window>(context, p, "currentWindow"));
}

}  // namespace

void RegisterSupportTemplates(engine::ComponentRegistry& registry) {
  using Corvath::Ui::UiTemplateTypes;
  UiTemplateTypes::RegisterWindow<MordaneSupportWindow>(registry, "MordaneSupportWindow", ConfigureSupportWindow);
  UiTemplateTypes::RegisterInjected<OpenSupportButton>(registry, "OpenSupportButton", ConfigureOpenSupportButton);
}

}  // namespace Game
