/*
 * Drives a UI scene in real time for tests of the home views. The constructor starts the async
 * helpers and declares the signals on the bus; a test then fills a registry with
 * RegisterTemplateTypes and advances frames with RunUntil or RunFor, both of which measure time on
 * the steady clock.
 */
#include "game/Shared/Views/testing/HomeViewsFixture.h"

#include "engine/ui/UiTemplateTypes.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Shared/Ui/Components/UiComponents.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Carousel/ScreensCarousel.h"
#include "game/Shared/Views/ShellViewTypes.h"
#include "game/Shared/Views/Windows/ShellWindows.h"

namespace Game::testing {

HomeViewsFixture::HomeViewsFixture(int width, int height) : scene_(width, height) {
  Corvath::Utils::AsyncTools::Initialize();
  Corvath::Utils::NextFrameHelper::Initialize();
  signals_->DeclareSignal<Flow::SwitchToMordane>().OptionalSubscriber();
  signals_->DeclareSignal<Flow::SwitchToSort>().OptionalSubscriber();
  signals_->DeclareSignal<Flow::SwitchToJigsawGallery>().OptionalSubscriber();
  signals_->DeclareSignal<Flow::SwitchToDailyChallenges>().OptionalSubscriber();
  signals_->DeclareSignal<Flow::SetContinueLevelTypeInStatistics>().OptionalSubscriber();
  signals_->DeclareSignal<Flow::SwitchOffSaves>().OptionalSubscriber();
  signals_->DeclareSignal<Flow::HomeOpened>().OptionalSubscriber();
  signals_->DeclareSignal<OpenPauseWindow>().OptionalSubscriber();
  signals_->DeclareSignal<FadeIn>().OptionalSubscriber();
  signals_->DeclareSignal<SwitchingToHome>().OptionalSubscriber();
  signals_->DeclareSignal<LevelCreated>().OptionalSubscriber();
  signals_->DeclareSignal<LevelCompleting>().OptionalSubscriber();
  signals_->DeclareSignal<LevelCompleted>().OptionalSubscriber();
  signals_->DeclareSignal<MoveToLevel>().OptionalSubscriber();
  signals_->DeclareSignal<GiveGiftAnimationStart>().OptionalSubscriber();
  signals_->DeclareSignal<SwitchToScreenSignal>().OptionalSubscriber();
  signals_->DeclareSignal<LockScreensCarousel>().OptionalSubscriber();
  signals_->DeclareSignal<UnlockScreensCarousel>().OptionalSubscriber();
  signals_->DeclareSignal<CarouselOpened>().OptionalSubscriber();
}

// The condition is tested before the time limit and before the first frame, so one that already
// holds returns true without a frame, and one met by the last frame still counts.
bool HomeViewsFixture::RunUntil(const std::function<bool()>& done, double seconds) {
  const auto start = std::chrono::steady_clock::now();
  while (!done()) {
    if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(seconds)) return false;
    scene_.Engine().Frame();
    // Lets real time pass between frames instead of spinning; at 2 ms a pause, at most about 500
    // frames run in a second.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

void HomeViewsFixture::RunFor(double seconds) {
  const auto start = std::chrono::steady_clock::now();
  // The limit lies a second beyond the wanted time so that the condition ends the loop: RunFor(2)
  // stops once 2 seconds have passed, before the limit of 3.
  RunUntil([&] { return std::chrono::steady_clock::now() - start > std::chrono::duration<double>(seconds); },
           seconds + 1);
}

namespace {
// The home page's coin counter and its shop button: not the home views' concern.
class HomeShopPartStandIn final : public engine::Component {};
}  // namespace

void HomeViewsFixture::RegisterTemplateTypes(engine::ComponentRegistry& registry) {
  engine::UiTemplateTypes::Register(registry);
  Corvath::Ui::RegisterUiComponents(registry);
  RegisterShellWindows(registry);
  RegisterShellViews(registry);
  // One empty component answers to all three names, so templates that use them can be built
  // without the shop.
  for (const char* part : {"CurrencyIndicator", "CoinsPanelOpenShopButton", "ShopReminder"}) {
    registry.Register<HomeShopPartStandIn>(part);
  }
}

}  // namespace Game::testing
