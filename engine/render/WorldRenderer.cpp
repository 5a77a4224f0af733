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
void AddCorners(DrawList& list, const Sprite& sprite, const Camera& camera, const std::array<Vector3, 4>& corners,
                const Color& tint) {
  const Vector2 topLeft = OnScreen(camera, corners[1]);
  const Vector2 topRight = OnScreen(camera, corners[2]);
  const Vector2 bottomLeft = OnScreen(camera, corners[0]);
  list.AddParallelogram(*sprite.texture, sprite.region, topLeft, topRight - topLeft, bottomLeft - topLeft, tint);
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
  AddCorners(list, sprite, camera, renderer.WorldQuad(), renderer.DisplayColor());
}

void WorldRenderer::AddMesh(DrawList& list, const Camera& camera, const MeshRenderer& renderer) {
  const Sprite& shape = renderer.Shape() == PrimitiveShape::Circle ? disc_ : white_;
  // The face the camera looks at: a top-down camera sees a box's top, not its edge-on front.
  const Vector3 forward = camera.GetTransform().Rotation() * Vector3{0, 0, 1};
  AddCorners(list, shape, camera, renderer.WorldFaceCornersToward(forward), renderer.DisplayColor());
}

void WorldRenderer::AddParticles(DrawList& list, const Camera& camera, const ParticleSystem& system) {
  const float pixelsPerUnit = camera.PixelHeight() / (2 * std::max(camera.OrthographicSize(), 1e-6f));
  for (const Particle& particle : system.Particles()) {
    const Vector2 centre = OnScreen(camera, particle.position);
    const float diameter = std::max(particle.size * pixelsPerUnit, 1.0f);
    list.AddQuad(*disc_.texture, disc_.region, {centre.x - diameter / 2, centre.y - diameter / 2, diameter, diameter},
                 particle.color, DrawList::kWholeScreen);
  }
}

}  // namespace engine
