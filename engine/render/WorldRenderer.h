#pragma once

#include "engine/math/Vector.h"
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

class Camera;
class MeshRenderer;
class Renderer;
class ParticleSystem;
class SpriteRenderer;
class World;

// Adds the world as the main camera sees it to a draw list: the background colour, then every live
// renderer back to front as a flat coloured shape (sprites with their sprite, quads and boxes as
// rectangles, circles as discs; a box shows its face towards the camera, behind it the border of an enabled
// Outline on the same object), then the particles as small discs. Shapes wholly outside the list's frame
// are left out.
class WorldRenderer {
 public:
  explicit WorldRenderer(SpriteLibrary& sprites);

  // Without a camera the background is black.
  void Build(DrawList& list, World& world);

 private:
  void AddSprite(DrawList& list, const Camera& camera, const SpriteRenderer& renderer);
  void AddMesh(DrawList& list, const Camera& camera, const MeshRenderer& renderer);
  void AddParticles(DrawList& list, const Camera& camera, const ParticleSystem& system);

  SpriteLibrary& sprites_;
  Sprite white_;
  Sprite disc_;
  std::vector<Renderer*> sorted_;  // kept between frames: sorting allocates nothing once it has grown
};

}  // namespace engine
