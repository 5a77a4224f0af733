#pragma once

#include <memory>
#include <string_view>

#include "engine/world/Material.h"
#include "engine/world/Renderer.h"

namespace engine {

// The shapes a mesh renderer can stand for; meshes are drawn as coloured shapes.
enum class PrimitiveShape {
  Quad,      // flat rectangle in the local x-y plane
  Circle,    // flat disc in the local x-y plane, inscribed in the quad
  Cube,      // box
  Cylinder,  // upright along local y, drawn as its box
};

PrimitiveShape PrimitiveShapeFromName(std::string_view name);  // throws std::invalid_argument

// A mesh drawn as a coloured shape with a material. The material is shared unless an own instance was
// asked for with GetMaterial(), as shared materials are how many shapes change look together.
class MeshRenderer final : public Renderer {
 public:
  MeshRenderer();

  PrimitiveShape Shape() const { return shape_; }
  // Also resets the size to the shape's unit size (1, or 1 x 2 x 1 for a cylinder).
  void SetShape(PrimitiveShape shape);
  Vector3 Size() const { return size_; }
  void SetSize(Vector3 size) { size_ = size; }

  const std::shared_ptr<Material>& SharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own material, copied from the shared one on first use.
  Material& GetMaterial();

  Bounds LocalBounds() const override;
  // The material's main colour; "_Grayscale" (0..1) fades it to grey, "_Emissive" brightens it and
  // "_Alpha", when set, scales its opacity.
  Color DisplayColor() const override;
  int RenderQueue() const override { return sharedMaterial_->RenderQueue(); }

 private:
  PrimitiveShape shape_ = PrimitiveShape::Cube;
  Vector3 size_ = Vector3::One();
  std::shared_ptr<Material> sharedMaterial_;
  bool ownsInstance_ = false;
};

}  // namespace engine
