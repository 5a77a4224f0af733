/*
 * Draws a cube through a mesh view or a sprite view, showing one and hiding the other at each
 * change of look. Setting the id puts the cube back on its plain colour, so a skin has to be
 * applied after the id, not before it. Both views are held weakly, and one that is gone is
 * skipped.
 */
#include "game/SortGame/Views/SortCube.h"

#include <array>

#include "engine/objects/GameObject.h"

namespace Game {
namespace {

// Distinct plain colours, one per colour id, for play before the shop's cube skins draw them.
constexpr std::array<engine::Color, 12> kPlainColours = {{
    {0.91f, 0.26f, 0.24f, 1}, {0.20f, 0.52f, 0.93f, 1}, {0.98f, 0.80f, 0.18f, 1}, {0.27f, 0.75f, 0.35f, 1},
    {0.62f, 0.35f, 0.85f, 1}, {0.98f, 0.55f, 0.16f, 1}, {0.35f, 0.85f, 0.88f, 1}, {0.95f, 0.45f, 0.72f, 1},
    {0.55f, 0.36f, 0.22f, 1}, {0.92f, 0.92f, 0.92f, 1}, {0.45f, 0.47f, 0.52f, 1}, {0.62f, 0.82f, 0.22f, 1},
}};

engine::Color PlainColour(int id) {
  const auto size = static_cast<int>(kPlainColours.size());
  // The second remainder keeps negative ids in range: with 12 colours, -1 becomes -1, then 11,
  // while 14 becomes 2, then 14, then 2 again.
  return kPlainColours[static_cast<std::size_t>(((id % size) + size) % size)];
}

void Show(engine::Component* view, bool shown) {
  if (view != nullptr) view->GetGameObject().SetActive(shown);
}

}  // namespace

void SortCube::SetViews(engine::MeshRenderer* mesh, engine::SpriteRenderer* sprite) {
  mesh_ = engine::MakeWeak(mesh);
  sprite_ = engine::MakeWeak(sprite);
}

void SortCube::SetId(int id) {
  id_ = id;
  if (engine::SpriteRenderer* sprite = sprite_.Get()) {
    sprite->SetSprite("");
    sprite->SetColor(PlainColour(id));
  }
  Show(sprite_.Get(), true);
  Show(mesh_.Get(), false);
}

void SortCube::UpdateView(std::shared_ptr<engine::Material> material) {
  if (engine::MeshRenderer* mesh = mesh_.Get()) mesh->SetSharedMaterial(std::move(material));
  Show(mesh_.Get(), true);
  Show(sprite_.Get(), false);
}

void SortCube::UpdateView(const std::string& sprite) {
  if (engine::SpriteRenderer* view = sprite_.Get()) {
    view->SetSprite(sprite);
    // Replaces the palette colour that SetId left on this view, which would otherwise tint the
    // skin's sprite.
    view->SetColor(engine::Color::White());
  }
  Show(sprite_.Get(), true);
  Show(mesh_.Get(), false);
}

}  // namespace Game
