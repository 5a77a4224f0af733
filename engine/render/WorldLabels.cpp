/*
 * Draws texts as screen-space quads by walking the scenes from their roots. Build derives one
 * pixels-per-unit factor from the main camera and hands it through AddTree, which visits a parent
 * before its children, to AddLabel, which places a text's pieces. The layouts come from labels_,
 * which is swept once per Build, after the walk.
 */
#include "engine/render/WorldLabels.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"

namespace engine {

void WorldLabels::Build(DrawList& list, World& world) {
  const Camera* camera = Camera::Main(world);
  if (camera != nullptr) {
    // The orthographic size is half the view's height in units: 400 pixels at size 5 give 400 / 10
    // = 40 pixels a unit. The floor keeps a size of zero from dividing by zero.
    const float pixelsPerUnit = camera->PixelHeight() / (2 * std::max(camera->OrthographicSize(), 1e-6f));
    SceneManager& scenes = world.Scenes();
    auto drawScene = [&](const Scene& scene) {
      for (const Transform* root : scene.Roots()) AddTree(list, *camera, *root, pixelsPerUnit);
    };
    for (int i = 0; i < scenes.SceneCount(); ++i) drawScene(scenes.GetSceneAt(i));
    drawScene(scenes.DontDestroyOnLoadScene());
  }
  labels_.Sweep();
}

void WorldLabels::AddTree(DrawList& list, const Camera& camera, const Transform& node, float pixelsPerUnit) {
  const GameObject& object = node.GetGameObject();
  // Returning here skips the children too, so the whole subtree is left out.
  if (!object.ActiveInHierarchy() || object.GetComponent<Canvas>() != nullptr) return;
  if (const Text* text = object.GetComponent<Text>(); text != nullptr && text->IsActiveAndEnabled()) {
    AddLabel(list, camera, *text, pixelsPerUnit);
  }
  for (const Transform* child : node.Children()) AddTree(list, camera, *child, pixelsPerUnit);
}

void WorldLabels::AddLabel(DrawList& list, const Camera& camera, const Text& text, float pixelsPerUnit) {
  const Color color = text.EffectiveColor();
  if (color.a <= 0) return;
  const auto* rect = dynamic_cast<const RectTransform*>(&text.GetTransform());
  const float scale = pixelsPerUnit * std::abs(text.GetTransform().LossyScale().x);
  if (rect == nullptr || scale <= 0) return;
  const Vector2 size = rect->SizeDelta() * scale;
  const Vector2 at = camera.WorldToScreenPoint(text.GetTransform().Position()).XY();
  // With a pivot of (0.5, 0.5), a point at (100, 120) and a size of 80 x 40, the box starts at
  // (60, 100).
  const Vector2 pivot = rect->Pivot();
  // Screen y runs down, the pivot's up.
  const PixelRect box{at.x - pivot.x * size.x, at.y - (1 - pivot.y) * size.y, size.x, size.y};
  for (const TextPiece& piece : labels_.Of(text, scale, size, color)) {
    const FrameBuffer& bitmap = *piece.bitmap;
    list.AddQuad(bitmap, bitmap.Bounds(), TextRenderer::PlacedIn(piece, box), piece.color, DrawList::kWholeScreen);
  }
}

}  // namespace engine
