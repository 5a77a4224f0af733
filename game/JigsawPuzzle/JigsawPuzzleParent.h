#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/world/SpriteRenderer.h"
#include "game/JigsawPuzzle/Chip.h"
#include "game/JigsawPuzzle/JigsawGalleryAnimation.h"
#include "game/JigsawPuzzle/JigsawSave.h"

namespace Game {

// A cover over a picture: its sprites and its text fade out together.
struct JigsawPuzzleOverlay {
  engine::GameObject* root = nullptr;
  std::vector<engine::SpriteRenderer*> sprites;

  // Hides at once for 0 s.
  void FadeOut(float duration) const;
};

// One picture of the gallery: its state, its tiles while it is the current one, its covers and its full image.
class JigsawPuzzleParent final : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<JigsawGalleryAnimation> animation) {
    signalBus_ = std::move(signalBus);
    animation_ = std::move(animation);
  }

  std::string Name;
  std::string ConfigPuzzleId;
  std::int32_t Id = 0;
  PuzzleState State = PuzzleState::NotPassed;
  std::int32_t ChipsCount = 0;
  JigsawPuzzleOverlay Overlay;
  JigsawPuzzleOverlay ComingSoonOverlay;
  engine::SpriteRenderer* FullImage = nullptr;
  std::string FullImageSprite;

  // The tiles still in the world, in id order.
  std::vector<Chip*> Chips() const;
  void SetChips(const std::vector<Chip*>& chips);
  // False when the picture is not the current one or the tile is open already.
  bool TryOpenChip(Chip& chip);
  void OpenChip(Chip& chip);
  std::vector<std::int32_t> FindOpenedChips() const;
  bool AllChipsOpened() const;
  // Completes the picture once every tile is open: confetti, the bump that ends in `JigsawPuzzlePassed`, and at
  // once `Passed`, the tiles gone and the whole picture shown.
  void UpdatePuzzleState();
  void ActivateFullImage();

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<JigsawGalleryAnimation> animation_;
  std::vector<engine::WeakRef<Chip>> chips_;
};

}  // namespace Game
