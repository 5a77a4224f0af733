#pragma once

#include <memory>

#include "engine/signals/SignalBus.h"
#include "game/Shared/Views/Carousel/CarouselWindow.h"

namespace Game {

// The gallery page of the home carousel: it tells when it comes into view and when it leaves it.
class JigsawGalleryScreen final : public CarouselScreen {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }

  void OnActivate() override;
  void OnDeactivate() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
};

}  // namespace Game
