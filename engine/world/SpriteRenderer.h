#pragma once

#include <array>
#include <string>

#include "engine/math/Vector.h"
#include "engine/world/Material.h"
#include "engine/world/Renderer.h"

namespace engine {

// A sprite drawn as a rectangle in its object's local x-y plane, centred on the object.
class SpriteRenderer final : public Renderer {
 public:
  // The sprite's name in the sprite store; empty draws a plain rectangle of the colour.
  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // Local size in world units.
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  Bounds LocalBounds() const override { return Bounds(Vector3::Zero(), Vector3(size_.x, size_.y, 0)); }
  Color DisplayColor() const override { return color_; }
  int RenderQueue() const override { return Material::kTransparentQueue; }

  // Where the sprite image's bottom left, top left, top right and bottom right corners land in the world,
  // flips applied.
  std::array<Vector3, 4> WorldQuad() const;

 private:
  std::string sprite_;
  Color color_ = Color::White();
  Vector2 size_ = Vector2::One();
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
