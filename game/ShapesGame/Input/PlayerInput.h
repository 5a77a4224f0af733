#pragma once

#include <memory>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "framework/Shared/Input/IInputProvider.h"
#include "game/ShapesGame/Input/FigureMovement.h"
#include "game/ShapesGame/Input/FigureSelector.h"
#include "game/ShapesGame/Settings/ControlSettings.h"

namespace Game::Shapes {

// The shapes scene's drags: start picks a piece, moves carry it, the end drops it; all off while input is
// blocked or the game paused, and a piece held when input goes off flies back to the tray.
class PlayerInput final : public engine::Component {
 public:
  void Inject(std::shared_ptr<VelloricGames::Input::IInputProvider> input, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<FigureSelector> selector, std::shared_ptr<FigureMovement> movement,
              std::shared_ptr<ControlSettings> control);

  bool IsInputEnabled() const { return isInputEnabled_; }
  void EnableInput() { isInputEnabled_ = true; }
  void DisableInput();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnDragStart(const VelloricGames::Input::DragInfo& info);
  void OnDrag(const VelloricGames::Input::DragInfo& info);
  void OnDragEnd(const VelloricGames::Input::DragInfo& info);

  std::shared_ptr<VelloricGames::Input::IInputProvider> input_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<FigureSelector> selector_;
  std::shared_ptr<FigureMovement> movement_;
  std::shared_ptr<ControlSettings> control_;
  bool isInputEnabled_ = true;
  std::vector<engine::Subscription> subscriptions_;
  VelloricGames::Input::DragEvent::Id dragStart_{};
  VelloricGames::Input::DragEvent::Id drag_{};
  VelloricGames::Input::DragEvent::Id dragEnd_{};
  bool registered_ = false;
};

}  // namespace Game::Shapes
