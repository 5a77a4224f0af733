#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/IRouletteWindowState.h"

namespace Game {

// The roulette window's state as the hint tutorials of both modes read it: open while a roulette window is
// among the open windows.
class RouletteWindowState final : public IRouletteWindowState {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Ui::UiBuilder>>;
  explicit RouletteWindowState(std::shared_ptr<Corvath::Ui::UiBuilder> windows) : windows_(std::move(windows)) {}
  bool IsRouletteWindowOpen() const override;

 private:
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
};

}  // namespace Game
