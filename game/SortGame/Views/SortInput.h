#pragma once

#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/signals/SignalBus.h"
#include "engine/world/Camera.h"
#include "framework/Scripts/Context/InjectableView.h"
#include "framework/Shared/Input/IInputProvider.h"
#include "game/SortGame/Views/BottleSelection.h"

namespace Game {

// The sort scene's taps: each tap, while input is on, goes to the selection through the main camera.
// Input goes off on BlockInput and back on at LevelStarted and ResumeInput.
class SortInput final : public Corvath::Core::InjectableViewProvider<SortInput> {
 public:
  void Inject(std::shared_ptr<VelloricGames::Input::IInputProvider> input, std::shared_ptr<BottleSelection> selection,
              std::shared_ptr<engine::SignalBus> signalBus) {
    input_ = std::move(input);
    selection_ = std::move(selection);
    signalBus_ = std::move(signalBus);
  }
  void Start() override;
  void OnDestroy() override;
  bool InputEnabled() const { return inputEnabled_; }

 private:
  void OnTap(engine::Vector2 position);

  std::shared_ptr<VelloricGames::Input::IInputProvider> input_;
  std::shared_ptr<BottleSelection> selection_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  bool inputEnabled_ = true;
  VelloricGames::Input::PointerEvent::Id tapListener_ = 0;
  engine::Subscription started_;
  engine::Subscription blocked_;
  engine::Subscription resumed_;
};

}  // namespace Game
