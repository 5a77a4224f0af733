#pragma once

#include <memory>
#include <string>

#include "engine/signals/SignalBus.h"
#include "engine/templates/TemplateStore.h"
#include "game/Shared/Views/Carousel/CarouselWindow.h"

namespace Game {

// The gallery page of the home carousel: it builds the page's views over the picture row when it wakes, and
// tells when the page comes into view and when it leaves it.
class JigsawGalleryScreen final : public CarouselScreen {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<engine::TemplateStore> templates) {
    signalBus_ = std::move(signalBus);
    templates_ = std::move(templates);
  }
  void SetViewsTemplate(std::string name) { viewsTemplate_ = std::move(name); }

  void OnActivate() override;
  void OnDeactivate() override;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<engine::TemplateStore> templates_;
  std::string viewsTemplate_;
};

}  // namespace Game
