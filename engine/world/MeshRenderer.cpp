/*
 * Holds the shape, size and material of a mesh and derives its local box and display colour from
 * them. The material starts out shared and is swapped for a private copy the first time
 * GetMaterial is called; until then, edits made through other holders of it show here too.
 */
#include "engine/world/MeshRenderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

PrimitiveShape PrimitiveShapeFromName(std::string_view name) {
  if (name == "Quad") return PrimitiveShape::Quad;
  if (name == "Circle") return PrimitiveShape::Circle;
  if (name == "Cube") return PrimitiveShape::Cube;
  if (name == "Cylinder") return PrimitiveShape::Cylinder;
  throw std::invalid_argument("unknown primitive shape '" + std::string(name) + "'");
}

MeshRenderer::MeshRenderer() : sharedMaterial_(std::make_shared<Material>()) {}

void MeshRenderer::SetShape(PrimitiveShape shape) {
  shape_ = shape;
  size_ = shape == PrimitiveShape::Cylinder ? Vector3{1, 2, 1} : Vector3::One();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  // Null becomes a fresh default material, so the other methods can dereference sharedMaterial_
  // unchecked.
  sharedMaterial_ = material ? std::move(material) : std::make_shared<Material>();
  ownsInstance_ = false;
}

Material& MeshRenderer::GetMaterial() {
  if (!ownsInstance_) {
    sharedMaterial_ = std::make_shared<Material>(*sharedMaterial_);
    sharedMaterial_->SetName(sharedMaterial_->Name() + " (Instance)");
    ownsInstance_ = true;
  }
  return *sharedMaterial_;
}

Bounds MeshRenderer::LocalBounds() const {
  const bool flat = shape_ == PrimitiveShape::Quad || shape_ == PrimitiveShape::Circle;
  // Zero depth, whatever size_.z holds, is what makes the base class treat the shape as four
  // corners.
  return Bounds(Vector3::Zero(), {size_.x, size_.y, flat ? 0.0f : size_.z});
}

Color MeshRenderer::DisplayColor() const {
  const Material& material = *sharedMaterial_;
  Color color = material.MainColor();
  const float grey = std::clamp(material.GetFloat("_Grayscale"), 0.0f, 1.0f);
  const float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  // Greying comes before the glow: pure red with "_Grayscale" 1 becomes 0.299 in each channel, and
  // "_Emissive" 1 then doubles that to 0.598.
  color = Color::Lerp(color, {luminance, luminance, luminance, color.a}, grey);
  const float glow = 1 + std::max(material.GetFloat("_Emissive"), 0.0f);
  color = {std::min(color.r * glow, 1.0f), std::min(color.g * glow, 1.0f), std::min(color.b * glow, 1.0f), color.a};
  if (material.HasFloat("_Alpha")) color.a *= std::clamp(material.GetFloat("_Alpha"), 0.0f, 1.0f);
  return color;
}

}  // namespace engine
