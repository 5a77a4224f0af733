#pragma once

// The running game (headless, on its own data folder) for the benchmarks that measure whole-game frames.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/GameHost.h"
#include "engine/io/testing/TempDir.h"
#include "framework/Scripts/Context/AppContext.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/Shared/Views/Windows/HomeWindow.h"

namespace bench {

// Started up to the home window; files in `resourcesOverlay` replace packaged ones.
class HeadlessGame {
 public:
  explicit HeadlessGame(std::optional<std::string> resourcesOverlay = std::nullopt) {
    app::Options options;
    options.headless = true;
    options.dataDir = data_.Path().string();
    options.resourcesOverlay = std::move(resourcesOverlay);
    host_ = std::make_unique<app::GameHost>(options);
    host_->Engine().Scenes().LoadScene("Splash");
    StepUntil([this] { return HomeShown(); });
  }

  engine::DiContainer& Container() { return Corvath::Core::AppContext::Current()->Container(); }
  engine::SignalBus& Signals() { return *Container().Resolve<engine::SignalBus>(); }
  // The mode's level in place, or none while no application context runs.
  template <class Level>
  Level* ModeLevel() {
    if (Corvath::Core::AppContext::Current() == nullptr) return nullptr;
    return Container().Resolve<Game::ILevelViewProvider<Level>>()->Level();
  }
  void Step() { host_->Engine().Step(); }
  // Draws the frame on screen, as a window's frame would be (a headless run draws only when asked).
  void Render() { host_->Renderer().Render(host_->Engine().GetWorld()); }
  // Steps frames (letting the worker pool run between them) until `done`, or gives up after 100,000 frames.
  template <class Done>
  void StepUntil(Done done) {
    for (int frame = 0; frame < 100000 && !done(); ++frame) {
      host_->Engine().Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

 private:
  bool HomeShown() {
    if (Corvath::Core::AppContext::Current() == nullptr) return false;
    const auto* home = Container().Resolve<Corvath::Ui::UiBuilder>()->FindWindow<Game::HomeWindow>();
    return home != nullptr && home->GetGameObject().ActiveSelf();
  }

  engine::testing::TempDir data_;
  std::unique_ptr<app::GameHost> host_;
};

}  // namespace bench
