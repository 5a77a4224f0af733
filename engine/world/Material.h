#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"

namespace engine {

// Named shader parameters of a drawn shape. Renderers usually share one material, so that changing it
// changes every shape drawn with it; a renderer's own instance is made on request (MeshRenderer::GetMaterial).
class Material {
 public:
  static constexpr int kGeometryQueue = 2000;
  static constexpr int kTransparentQueue = 3000;

  explicit Material(std::string name = "Material") : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  void SetFloat(const std::string& property, float value) { floats_[property] = value; }
  // 0 for a float never set.
  float GetFloat(const std::string& property) const;
  bool HasFloat(const std::string& property) const { return floats_.contains(property); }
  void SetColor(const std::string& property, Color value) { colors_[property] = value; }
  // White for a colour never set.
  Color GetColor(const std::string& property) const;
  bool HasColor(const std::string& property) const { return colors_.contains(property); }

  // "_BaseColor", else "_Color", else white.
  Color MainColor() const;
  void SetMainColor(Color color) { SetColor(HasColor("_BaseColor") ? "_BaseColor" : "_Color", color); }

  int RenderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }

 private:
  std::string name_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  int renderQueue_ = kGeometryQueue;
};

}  // namespace engine
