#pragma once

#include "engine/math/Color.h"
#include "engine/objects/Component.h"

namespace engine {

// A border drawn around the mesh renderer on the same object, just behind it: the face the camera sees,
// grown by `Width` world units on every side, in `Color`. Only drawn while the component is enabled.
class Outline final : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Width() const { return width_; }
  void SetWidth(float width) { width_ = width; }

 private:
  Color color_ = Color::Black();
  float width_ = 0.05f;
};

}  // namespace engine
