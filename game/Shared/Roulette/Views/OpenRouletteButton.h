#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Scripts/Context/InjectableView.h"
#include "game/Shared/Roulette/IRoulette.h"
#include "game/Shared/Roulette/RouletteConfigs.h"
#include "game/Shared/Roulette/RouletteSaver.h"

namespace Game {

// The button that opens the roulette window, at home and on a level. Hidden while the roulette is not
// active; shows the spins left today and whether the next one is free. Each redraw while the roulette is
// active tells that it is unlocked (the roulette tutorial decides itself whether to show). The latest button
// to wake is the registered one.
class OpenRouletteButton final : public Corvath::Core::InjectableViewProvider<OpenRouletteButton> {
 public:
  engine::WeakRef<engine::Button> button;
  engine::WeakRef<engine::Image> rouletteIconImage;
  std::string activeRouletteIcon;
  std::string disabledRouletteIcon;
  engine::WeakRef<engine::Image> rouletteIndicatorIconImage;
  std::string freeSpinsIndicatorRouletteIcon;
  std::string rwSpinsIndicatorRouletteIcon;
  engine::WeakRef<engine::Text> indicatorText;
  // Whether this is the in-level button (the template's argument of the click).
  bool isOnLevel = false;

  void Inject(std::shared_ptr<RouletteConfigs> configs, std::shared_ptr<RouletteSaver> saver,
              std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IRoulette> roulette);

  void OpenRouletteWindow(bool onLevel);
  void UpdateView();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  template <class TSignal>
  void RedrawOn();
  void SetButtonEnabled(bool enabled);

  std::shared_ptr<RouletteConfigs> configs_;
  std::shared_ptr<RouletteSaver> saver_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<IRoulette> roulette_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
