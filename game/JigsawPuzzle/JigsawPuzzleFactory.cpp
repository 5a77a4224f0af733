/*
 * Assembles pictures and tiles from newly created game objects, with sizes taken from the field
 * settings. One helper makes every sprite, and the methods then wire the results into
 * JigsawPuzzleParent or ChipParts. Neither method assigns an id or a state; that is left to the
 * caller.
 */
#include "game/JigsawPuzzle/JigsawPuzzleFactory.h"

#include <bit>

#include "engine/objects/GameObject.h"

namespace Game {
namespace {

// A sprite lying flat in the gallery's x-z plane.
engine::SpriteRenderer& AddFlatJigsawSprite(engine::Transform& parent, const std::string& name,
                                            const std::string& sprite, engine::Vector2 size) {
  engine::GameObject& object = engine::GameObject::Create(name, &parent);
  // The quarter turn about x lays the sprite's height along z, which is why a tile passes its z
  // spacing as size.y.
  object.GetTransform().SetLocalEulerAngles({90, 0, 0});
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(sprite);
  renderer.SetSize(size);
  return renderer;
}

}  // namespace

// With chipIndention.x at 1.5, five cells give a side of 7.5.
float JigsawPuzzleFactory::FieldSide(int cells) const { return field_->chipIndention.x * static_cast<float>(cells); }

JigsawPuzzleParent& JigsawPuzzleFactory::CreatePuzzleParent(engine::Transform* parent) {
  engine::GameObject& object = engine::GameObject::Create("JigsawPuzzleParent", parent);
  auto& puzzle = object.AddComponent<JigsawPuzzleParent>();
  puzzle.Inject(signalBus_, animation_);
  const engine::Vector2 cover(FieldSide(5), FieldSide(5));
  puzzle.FullImage = &AddFlatJigsawSprite(object.GetTransform(), "FullImage", "", cover);
  // Stays hidden until ActivateFullImage assigns FullImageSprite and switches the object on.
  puzzle.FullImage->GetGameObject().SetActive(false);
  engine::SpriteRenderer& overlay = AddFlatJigsawSprite(object.GetTransform(), "Overlay", kOverlaySprite, cover);
  puzzle.Overlay = {&overlay.GetGameObject(), {&overlay}};
  engine::SpriteRenderer& soon = AddFlatJigsawSprite(object.GetTransform(), "ComingSoonOverlay", kComingSoonSprite, cover);
  puzzle.ComingSoonOverlay = {&soon.GetGameObject(), {&soon}};
  for (engine::Transform* cover : {&overlay.GetTransform(), &soon.GetTransform()}) {
    // Both covers share one spot, 0.2 above the field's start position.
    cover->SetPosition(field_->chipStartPosition + engine::Vector3(0, 0.2f, 0));
  }
  return puzzle;
}

Chip& JigsawPuzzleFactory::CreateChip(engine::Transform* parent) {
  engine::GameObject& object = engine::GameObject::Create("Chip", parent);
  auto& chip = object.AddComponent<Chip>();
  const engine::Vector2 side(field_->chipIndention.x, field_->chipIndention.z);
  ChipParts parts;
  parts.closedChip = &AddFlatJigsawSprite(object.GetTransform(), "Closed", kTileBackSprite, side).GetGameObject();
  parts.openedChipRenderer = &AddFlatJigsawSprite(object.GetTransform(), "Opened", "", side);
  parts.openedChip = &parts.openedChipRenderer->GetGameObject();
  parts.highlight = &AddFlatJigsawSprite(object.GetTransform(), "Glow", kTileGlowSprite, side);
  // The small lift keeps the glow from lying in the same plane as the back and the piece. It
  // starts fully transparent, so it is active but unseen.
  parts.highlight->GetTransform().SetLocalPosition({0, 0.05f, 0});
  parts.highlight->SetColor(engine::Color::White().WithAlpha(0));
  parts.collider = &object.AddComponent<engine::BoxCollider>();
  // Here side.y holds the z spacing, so the box spans the tile in x and z and is 0.2 thick.
  parts.collider->SetSize({side.x, 0.2f, side.y});
  const std::uint32_t mask = layers_->ChipLayer;
  // ChipLayer is a bit mask while SetLayer takes an index: a mask of 256 has eight trailing zeros
  // and gives layer 8. A zero mask would give 32, hence the fallback. With several bits set, the
  // lowest one wins.
  parts.collider->SetLayer(mask == 0 ? kChipPhysicsLayer : std::countr_zero(mask));
  chip.SetParts(parts);
  return chip;
}

}  // namespace Game
