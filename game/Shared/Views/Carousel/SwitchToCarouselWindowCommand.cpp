#include "game/Shared/Views/Carousel/SwitchToCarouselWindowCommand.h"

#include "game/Shared/Views/Carousel/ScreensCarousel.h"

namespace Game {

// The subscription keeps itself until its signal comes (the bus frees it otherwise, with itself); a
// handler removed while it runs stays alive until the fire is over.
void SwitchToCarouselWindowCommand::Perform() {
  auto pending = std::make_shared<engine::Subscription>();
  *pending = signalBus_->Subscribe<CarouselOpened>([pending, index = WindowsId()](const CarouselOpened& opened) {
    pending->Reset();
    if (opened.carousel != nullptr) opened.carousel->SwitchToScreen(index);
  });
}

}  // namespace Game
