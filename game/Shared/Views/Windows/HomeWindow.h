#pragma once

#include <memory>

#include "engine/signals/SignalBus.h"
#include "framework/Shared/Ui/Window.h"

namespace Game {

// The home page: created once, hidden, while the game starts; shown on the home page and hidden while a
// mode is played.
class HomeWindow final : public Corvath::Ui::Window {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }

  // Prepares the window's pages once, after it is created.
  void Initialize() {}
  // Refreshes what the page shows each time it is shown, and tells that the home page is open.
  void UpdateView();

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
};

}  // namespace Game
