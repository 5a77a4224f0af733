/*
 * Declares the component that stands between the input provider and the gallery's scroller and
 * chip selection. Its two drag handlers are public and take plain screen positions, so they can be
 * driven without a provider. Both rely on the shared enabled flag and the stored start position.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "framework/Shared/Input/IInputProvider.h"
#include "game/JigsawPuzzle/ChipSelection.h"
#include "game/JigsawPuzzle/JigsawSettings.h"
#include "game/JigsawPuzzle/PuzzleScroller.h"

namespace Game {

// The gallery's drags: a long one scrolls the row the way the finger went, a short one is a tap on a tile.
class JigsawInput final : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<VelloricGames::Input::IInputProvider> input,
              std::shared_ptr<JigsawInputSettings> settings, std::shared_ptr<ChipSelection> selection,
              std::shared_ptr<PuzzleScroller> scroller);

  bool InputEnabled() const { return inputEnabled_; }
  void EnableInput() { inputEnabled_ = true; }
  void DisableInput() { inputEnabled_ = false; }
  // Returns the whole offset, y included; OnDragEnded reads just x, which is positive for a drag
  // to the right.
  engine::Vector2 CalculateDragXDelta(engine::Vector2 finishPosition) const { return finishPosition - dragStartPosition_; }

  void OnDragStarted(engine::Vector2 position);
  void OnDragEnded(engine::Vector2 position);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<VelloricGames::Input::IInputProvider> input_;
  std::shared_ptr<JigsawInputSettings> settings_;
  std::shared_ptr<ChipSelection> selection_;
  std::shared_ptr<PuzzleScroller> scroller_;
  // Input is on from construction, before a signal has arrived.
  bool inputEnabled_ = true;
  engine::Vector2 dragStartPosition_;
  std::vector<engine::Subscription> subscriptions_;
  // Handles returned by the provider's Add, kept because Remove needs them in OnDestroy.
  std::uint64_t dragStart_ = 0;
  std::uint64_t dragEnd_ = 0;
};

}  // namespace Game
