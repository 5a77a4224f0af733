#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "engine/objects/Transform.h"
#include "engine/signals/SignalBus.h"
#include "game/JigsawPuzzle/Chip.h"
#include "game/JigsawPuzzle/JigsawGalleryAnimation.h"
#include "game/JigsawPuzzle/JigsawPuzzleParent.h"
#include "game/JigsawPuzzle/JigsawSettings.h"

namespace Game {

class IJigsawPuzzleFactory {
 public:
  virtual ~IJigsawPuzzleFactory() = default;
  virtual JigsawPuzzleParent& CreatePuzzleParent(engine::Transform* parent) = 0;
  virtual Chip& CreateChip(engine::Transform* parent) = 0;
};

// Builds a picture (its full image and its two covers) and a tile (back, piece, glow and tap target) whose
// sprites lie in the x-z plane of the gallery, facing up.
class JigsawPuzzleFactory final : public IJigsawPuzzleFactory {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<JigsawGalleryAnimation>,
                                     std::shared_ptr<JigsawFieldSettingsData>, std::shared_ptr<JigsawLayersProvider>>;
  static constexpr const char* kTileBackSprite = "jigsaw_tile_back";
  static constexpr const char* kTileGlowSprite = "jigsaw_tile_glow";
  static constexpr const char* kOverlaySprite = "jigsaw_overlay";
  static constexpr const char* kComingSoonSprite = "jigsaw_coming_soon";
  static constexpr int kChipPhysicsLayer = 8;

  JigsawPuzzleFactory(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<JigsawGalleryAnimation> animation,
                      std::shared_ptr<JigsawFieldSettingsData> field, std::shared_ptr<JigsawLayersProvider> layers)
      : signalBus_(std::move(signalBus)),
        animation_(std::move(animation)),
        field_(std::move(field)),
        layers_(std::move(layers)) {}

  JigsawPuzzleParent& CreatePuzzleParent(engine::Transform* parent) override;
  Chip& CreateChip(engine::Transform* parent) override;

 private:
  // The side of the square the whole grid covers.
  float FieldSide(int cells) const;

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<JigsawGalleryAnimation> animation_;
  std::shared_ptr<JigsawFieldSettingsData> field_;
  std::shared_ptr<JigsawLayersProvider> layers_;
};

}  // namespace Game
