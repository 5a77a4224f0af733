#pragma once

#include "engine/math/Vector.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

class Camera;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class World;

// Draws the world as the main camera sees it: the background colour, then every live renderer back to
// front as a flat coloured shape (sprites with their sprite, quads and boxes as rectangles, circles as
// discs; a box shows its face towards the camera), then the particles as small discs.
class WorldRenderer {
 public:
  explicit WorldRenderer(SpriteLibrary& sprites);

  // Without a camera the frame is cleared to black.
  void Draw(FrameBuffer& target, World& world);

 private:
  void DrawSprite(FrameBuffer& target, const Camera& camera, const SpriteRenderer& renderer);
  void DrawMesh(FrameBuffer& target, const Camera& camera, const MeshRenderer& renderer);
  void DrawParticles(FrameBuffer& target, const Camera& camera, const ParticleSystem& system);

  SpriteLibrary& sprites_;
  Sprite white_;
  Sprite disc_;
};

// Draws `region` of `source` onto the parallelogram `origin + u * axisU + v * axisV` (u and v from 0 to
// 1, u along the region's rows, v down its columns), sampling the nearest pixel.
void DrawParallelogram(FrameBuffer& target, const FrameBuffer& source, const PixelBounds& region, Vector2 origin,
                       Vector2 axisU, Vector2 axisV, const Color& tint, const Clip& clip);

}  // namespace engine
