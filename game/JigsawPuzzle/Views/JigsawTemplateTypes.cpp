#include "game/JigsawPuzzle/Views/JigsawTemplateTypes.h"

#include "game/Shared/Views/Carousel/CarouselWindow.h"
#include "game/Shared/Views/TemplateParts.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/JigsawPuzzle/Views/JigsawGalleryScreen.h"

namespace Game {
namespace {

using engine::TemplateContext;
using nlohmann::json;

// "JigsawGalleryScreen": "page" (the CarouselWindow whose activation and deactivation it tells).
void ConfigureJigsawGalleryScreen(JigsawGalleryScreen& screen, const json& p, const TemplateContext& context) {
  auto* page = TemplateParts::Optional<CarouselWindow>(context, p, "page");
  if (page == nullptr) return;
  page->OnActivate().AddListener([self = engine::MakeWeak(&screen)] {
    if (self) self->OnActivate();
  });
  page->OnDeactivate().AddListener([self = engine::MakeWeak(&screen)] {
    if (self) self->OnDeactivate();
  });
}

}  // namespace

void RegisterJigsawTemplates(engine::ComponentRegistry& registry) {
  Corvath::Ui::UiTemplateTypes::RegisterInjected<JigsawGalleryScreen>(registry, "JigsawGalleryScreen",
                                                                       ConfigureJigsawGalleryScreen);
}

}  // namespace Game
