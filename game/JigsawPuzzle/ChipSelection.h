/*
 * Declares the handling of taps on the gallery's tiles. A screen position is turned into a ray by
 * the camera, and both overloads then follow the same path. The chip provider is asked first
 * whether a chip can be put and gives it up later, so the object keeps no state of its own between
 * taps.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/di/Injection.h"
#include "engine/math/Vector.h"
#include "engine/signals/SignalBus.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/Ray.h"
#include "game/JigsawPuzzle/JigsawGalleryAnimation.h"
#include "game/JigsawPuzzle/JigsawPuzzleChipProvider.h"
#include "game/JigsawPuzzle/JigsawSettings.h"

namespace Game {

// A tap on the gallery: the tile under it opens for one chip, spent once the tile's bump has played.
class ChipSelection {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<IJigsawPuzzleChipProvider>,
                                     std::shared_ptr<JigsawLayersProvider>, std::shared_ptr<JigsawGalleryAnimation>>;
  // The reach of the ray in world units; a tile farther away is not hit.
  static constexpr float kMaxDistance = 1000;

  ChipSelection(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IJigsawPuzzleChipProvider> chips,
                std::shared_ptr<JigsawLayersProvider> layers, std::shared_ptr<JigsawGalleryAnimation> animation)
      : signalBus_(std::move(signalBus)),
        chips_(std::move(chips)),
        layers_(std::move(layers)),
        animation_(std::move(animation)) {}

  void TrySelectChip(engine::Vector2 position, const engine::Camera& camera);
  void TrySelectChip(const engine::Ray& ray);
  // Only looks: it opens nothing and spends nothing. The ray is tested against the chip layer
  // alone, so objects on other layers do not block a tile.
  std::optional<engine::RaycastHit> HitChip(const engine::Ray& ray) const;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<IJigsawPuzzleChipProvider> chips_;
  std::shared_ptr<JigsawLayersProvider> layers_;
  std::shared_ptr<JigsawGalleryAnimation> animation_;
};

}  // namespace Game
