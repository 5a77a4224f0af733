#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/objects/World.h"
#include "engine/render/SpriteStyles.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {
namespace {

Vector2 OnScreen(const Camera& camera, Vector3 world) { return camera.WorldToScreenPoint(world).XY(); }

// Image corners bottom-left, top-left, top-right, bottom-right on screen: the top-left one is the origin.
void DrawCorners(FrameBuffer& target, const Sprite& sprite, const Camera& camera, const std::array<Vector3, 4>& corners,
                 const Color& tint) {
  const Vector2 topLeft = OnScreen(camera, corners[1]);
  const Vector2 topRight = OnScreen(camera, corners[2]);
  const Vector2 bottomLeft = OnScreen(camera, corners[0]);
  DrawParallelogram(target, *sprite.texture, sprite.region, topLeft, topRight - topLeft, bottomLeft - topLeft, tint,
                    target.WholeClip());
}

template <class Visit>
void ForEachParticleSystem(const Transform& node, Visit&& visit) {
  const GameObject& object = node.GetGameObject();
  if (!object.ActiveInHierarchy()) return;
  if (const auto* system = object.GetComponent<ParticleSystem>(); system && system->IsActiveAndEnabled()) visit(*system);
  for (const Transform* child : node.Children()) ForEachParticleSystem(*child, visit);
}

}  // namespace

void DrawParallelogram(FrameBuffer& target, const FrameBuffer& source, const PixelBounds& region, Vector2 origin,
                       Vector2 axisU, Vector2 axisV, const Color& tint, const Clip& clip) {
  const float determinant = axisU.x * axisV.y - axisU.y * axisV.x;
  if (std::fabs(determinant) < 1e-6f || region.Empty()) return;
  const std::array<Vector2, 4> corners = {origin, origin + axisU, origin + axisV, origin + axisU + axisV};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vector2& corner : corners) {
    minX = std::min(minX, corner.x);
    maxX = std::max(maxX, corner.x);
    minY = std::min(minY, corner.y);
    maxY = std::max(maxY, corner.y);
  }
  const Rgba8 t = Rgba8::From(tint);
  if (t.a == 0) return;
  const PixelBounds area = PixelBounds::Covering({minX, minY, maxX - minX, maxY - minY}).Intersect(target.Bounds());
  clip.ForEachSpan(area, [&](int y, int x0, int x1) {
    for (int x = x0; x < x1; ++x) {
      // Invert the 2x2 map from (u, v) to screen offsets.
      const float dx = x + 0.5f - origin.x;
      const float dy = y + 0.5f - origin.y;
      const float u = (dx * axisV.y - dy * axisV.x) / determinant;
      const float v = (axisU.x * dy - axisU.y * dx) / determinant;
      if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
      const int sx = std::min(region.x0 + static_cast<int>(u * region.Width()), region.x1 - 1);
      const int sy = std::min(region.y0 + static_cast<int>(v * region.Height()), region.y1 - 1);
      const Rgba8 p = source.At(sx, sy);
      FrameBuffer::Blend(target.Row(y) + x * 4, p.r * t.r / 255, p.g * t.g / 255, p.b * t.b / 255, p.a * t.a / 255);
    }
  });
}

WorldRenderer::WorldRenderer(SpriteLibrary& sprites)
    : sprites_(sprites),
      white_{"", std::make_shared<FrameBuffer>(1, 1, Rgba8{255, 255, 255, 255}), {0, 0, 1, 1}, {}, Color::White()},
      disc_(SpriteStyles::Draw("disc", {{"style", "circle"}, {"size", {64, 64}}})) {}

void WorldRenderer::Draw(FrameBuffer& target, World& world) {
  const Camera* camera = Camera::Main(world);
  if (camera == nullptr) {
    target.Clear(Color::Black());
    return;
  }
  target.Clear(camera->BackgroundColor().WithAlpha(1));
  std::vector<Renderer*> renderers = Renderer::All(world);
  Renderer::SortForDrawing(renderers, *camera);
  for (const Renderer* renderer : renderers) {
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
      DrawSprite(target, *camera, *sprite);
    } else if (const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer)) {
      DrawMesh(target, *camera, *mesh);
    }
  }
  SceneManager& scenes = world.Scenes();
  auto drawScene = [&](const Scene& scene) {
    for (const Transform* root : scene.Roots()) {
      ForEachParticleSystem(*root, [&](const ParticleSystem& system) { DrawParticles(target, *camera, system); });
    }
  };
  for (int i = 0; i < scenes.SceneCount(); ++i) drawScene(scenes.GetSceneAt(i));
  drawScene(scenes.DontDestroyOnLoadScene());
}

void WorldRenderer::DrawSprite(FrameBuffer& target, const Camera& camera, const SpriteRenderer& renderer) {
  const Sprite& sprite = renderer.Sprite().empty() ? white_ : sprites_.Get(renderer.Sprite());
  DrawCorners(target, sprite, camera, renderer.WorldQuad(), renderer.DisplayColor());
}

void WorldRenderer::DrawMesh(FrameBuffer& target, const Camera& camera, const MeshRenderer& renderer) {
  const std::vector<Vector3> corners = renderer.WorldCorners();
  const Sprite& shape = renderer.Shape() == PrimitiveShape::Circle ? disc_ : white_;
  DrawCorners(target, shape, camera, {corners[0], corners[1], corners[2], corners[3]}, renderer.DisplayColor());
}

void WorldRenderer::DrawParticles(FrameBuffer& target, const Camera& camera, const ParticleSystem& system) {
  const float pixelsPerUnit = camera.PixelHeight() / (2 * std::max(camera.OrthographicSize(), 1e-6f));
  for (const Particle& particle : system.Particles()) {
    const Vector2 centre = OnScreen(camera, particle.position);
    const float diameter = std::max(particle.size * pixelsPerUnit, 1.0f);
    target.DrawImage(*disc_.texture, disc_.region,
                     {centre.x - diameter / 2, centre.y - diameter / 2, diameter, diameter}, particle.color,
                     target.WholeClip());
  }
}

}  // namespace engine
