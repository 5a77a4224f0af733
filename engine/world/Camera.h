#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/world/Ray.h"

namespace engine {

class World;

// An orthographic camera placed by its transform: it looks along its local +z with its local +y up.
//
// Coordinate spaces:
//   world     the scene's units;
//   viewport  x and y in [0, 1] across the view, origin at the BOTTOM left, y up; z = distance in front of
//             the camera along its view direction;
//   screen    pixels of the Screen, origin at the TOP left, y down (as the rest of the engine and the
//             headless scripts use); z = distance in front of the camera.
class Camera final : public Component {
 public:
  // Half the view's height in world units.
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  // Width over height; follows the Screen unless set.
  float Aspect() const;
  void SetAspect(float aspect) { aspectOverride_ = aspect; }
  void ResetAspect() { aspectOverride_ = 0; }
  float NearClipPlane() const { return nearClipPlane_; }
  void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
  float FarClipPlane() const { return farClipPlane_; }
  void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
  Color BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }
  // Stands in for the "main camera" tag, which game objects do not carry.
  bool IsMainTagged() const { return mainTagged_; }
  void SetMainTagged(bool tagged) { mainTagged_ = tagged; }

  float PixelWidth() const;
  float PixelHeight() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // Rays start on the near plane and run along the view direction.
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;

  // The first live camera tagged main, else the first live camera, else null; of the current world.
  static Camera* Main();
  static Camera* Main(const World& world);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographicSize_ = 5;
  float aspectOverride_ = 0;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000;
  Color backgroundColor_ = Color::Black();
  bool mainTagged_ = false;
};

}  // namespace engine
