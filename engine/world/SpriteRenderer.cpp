/*
 * Reorders the world corners so that each slot keeps naming the same image corner; both flips
 * together make a half turn.
 */
#include "engine/world/SpriteRenderer.h"

#include <utility>

namespace engine {

std::array<Vector3, 4> SpriteRenderer::WorldQuad() const {
  std::array<Vector3, 4> quad = WorldFaceCorners();
  if (flipX_) {
    std::swap(quad[0], quad[3]);
    std::swap(quad[1], quad[2]);
  }
  if (flipY_) {
    std::swap(quad[0], quad[1]);
    std::swap(quad[2], quad[3]);
  }
  return quad;
}

}  // namespace engine
