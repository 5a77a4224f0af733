#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/objects/World.h"
#include "engine/render/SpriteStyles.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/Outline.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {
namespace {

Vector2 OnScreen(const Camera& camera, Vector3 world) { return camera.WorldToScreenPoint(world).XY(); }

// A flat shape on screen: the image's top-left corner at the origin, its top edge along u, its left edge along v.
struct OnScreenQuad {
  Vector2 origin;
  Vector2 u;
  Vector2 v;
};

// From world corners bottom-left, top-left, top-right, bottom-right.
OnScreenQuad QuadOf(const Camera& camera, const std::array<Vector3, 4>& corners) {
  const Vector2 topLeft = OnScreen(camera, corners[1]);
  return {topLeft, OnScreen(camera, corners[2]) - topLeft, OnScreen(camera, corners[0]) - topLeft};
}

// Whether any of the quad lies inside the list's frame: what lies wholly outside is left out, so that things
// moving off screen change nothing that is drawn.
bool InFrame(const DrawList& list, const OnScreenQuad& quad) {
  if (list.Width() <= 0 || list.Height() <= 0) return true;
  const PixelRect box = PixelRect::AroundParallelogram(quad.origin, quad.u, quad.v);
  return box.Right() >= 0 && box.x <= static_cast<float>(list.Width()) && box.Bottom() >= 0 &&
         box.y <= static_cast<float>(list.Height());
}

void AddQuad(DrawList& list, const Sprite& sprite, const OnScreenQuad& quad, const Color& tint) {
  if (!InFrame(list, quad)) return;
  list.AddParallelogram(*sprite.texture, sprite.region, quad.origin, quad.u, quad.v, tint);
}

// The quad grown by `pixels` on every side.
OnScreenQuad Grown(const OnScreenQuad& quad, float pixels) {
  const auto unit = [](Vector2 axis) {
    const float length = axis.Magnitude();
    return length > 1e-6f ? axis / length : Vector2::Zero();
  };
  const Vector2 du = unit(quad.u) * pixels;
  const Vector2 dv = unit(quad.v) * pixels;
  return {quad.origin - du - dv, quad.u + du * 2, quad.v + dv * 2};
}

float PixelsPerUnit(const Camera& camera) {
  return camera.PixelHeight() / (2 * std::max(camera.OrthographicSize(), 1e-6f));
}

template <class Visit>
void ForEachParticleSystem(const Transform& node, Visit&& visit) {
  const GameObject& object = node.GetGameObject();
  if (!object.ActiveInHierarchy()) return;
  if (const auto* system = object.GetComponent<ParticleSystem>(); system && system->IsActiveAndEnabled()) visit(*system);
  for (const Transform* child : node.Children()) ForEachParticleSystem(*child, visit);
}

}  // namespace

WorldRenderer::WorldRenderer(SpriteLibrary& sprites)
    : sprites_(sprites),
      white_{"", std::make_shared<FrameBuffer>(1, 1, Rgba8{255, 255, 255, 255}), {0, 0, 1, 1}, {}, Color::White()},
      disc_(SpriteStyles::Draw("disc", {{"style", "circle"}, {"size", {64, 64}}})) {}

void WorldRenderer::Build(DrawList& list, World& world) {
  const Camera* camera = Camera::Main(world);
  if (camera == nullptr) {
    list.SetBackground(Color::Black());
    return;
  }
  list.SetBackground(camera->BackgroundColor().WithAlpha(1));
  const std::vector<Renderer*>& all = Renderer::All(world);
  sorted_.assign(all.begin(), all.end());
  Renderer::SortForDrawing(sorted_, *camera);
  for (const Renderer* renderer : sorted_) {
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
      AddSprite(list, *camera, *sprite);
    } else if (const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer)) {
      AddMesh(list, *camera, *mesh);
    }
  }
  // Walking every object for particle systems costs as much as the rest: only done when one is live.
  if (ParticleSystem::All(world).empty()) return;
  SceneManager& scenes = world.Scenes();
  auto drawScene = [&](const Scene& scene) {
    for (const Transform* root : scene.Roots()) {
      ForEachParticleSystem(*root, [&](const ParticleSystem& system) { AddParticles(list, *camera, system); });
    }
  };
  for (int i = 0; i < scenes.SceneCount(); ++i) drawScene(scenes.GetSceneAt(i));
  drawScene(scenes.DontDestroyOnLoadScene());
}

void WorldRenderer::AddSprite(DrawList& list, const Camera& camera, const SpriteRenderer& renderer) {
  const Sprite& sprite = renderer.Sprite().empty() ? white_ : sprites_.Get(renderer.Sprite());
  AddQuad(list, sprite, QuadOf(camera, renderer.WorldQuad()), renderer.DisplayColor());
}

void WorldRenderer::AddMesh(DrawList& list, const Camera& camera, const MeshRenderer& renderer) {
  const Sprite& shape = renderer.Shape() == PrimitiveShape::Circle ? disc_ : white_;
  // The face the camera looks at: a top-down camera sees a box's top, not its edge-on front.
  const Vector3 forward = camera.GetTransform().Rotation() * Vector3{0, 0, 1};
  const OnScreenQuad face = QuadOf(camera, renderer.WorldFaceCornersToward(forward));
  if (const auto* outline = renderer.GetComponent<Outline>(); outline != nullptr && outline->IsActiveAndEnabled()) {
    AddQuad(list, shape, Grown(face, outline->Width() * PixelsPerUnit(camera)), outline->GetColor());
  }
  AddQuad(list, shape, face, renderer.DisplayColor());
}

void WorldRenderer::AddParticles(DrawList& list, const Camera& camera, const ParticleSystem& system) {
  const float pixelsPerUnit = PixelsPerUnit(camera);
  for (const Particle& particle : system.Particles()) {
    const Vector2 centre = OnScreen(camera, particle.position);
    const float diameter = std::max(particle.size * pixelsPerUnit, 1.0f);
    list.AddQuad(*disc_.texture, disc_.region, {centre.x - diameter / 2, centre.y - diameter / 2, diameter, diameter},
                 particle.color, DrawList::kWholeScreen);
  }
}

}  // namespace engine
