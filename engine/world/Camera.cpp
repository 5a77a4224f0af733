/*
 * Converts between world, viewport and screen coordinates for an orthographic view, and finds the
 * main camera. Viewport space is the hub: world-to-screen conversions and screen rays are chained
 * through it, so the y flip lives only in the two screen/viewport functions. Live cameras enter a
 * per-world registry in OnEnable and leave it in OnDisable, and Main searches that registry.
 */
#include "engine/world/Camera.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/ui/Screen.h"
#include "engine/world/WorldRegistry.h"

namespace engine {
namespace {

struct Axes {
  Vector3 position;
  Vector3 right;
  Vector3 up;
  Vector3 forward;
};

Axes AxesOf(const Transform& transform) {
  const Quaternion rotation = transform.Rotation();
  return {transform.Position(), rotation * Vector3{1, 0, 0}, rotation * Vector3{0, 1, 0}, rotation * Vector3{0, 0, 1}};
}

}  // namespace

// An override of zero or less means that the Screen's shape is used.
float Camera::Aspect() const { return aspectOverride_ > 0 ? aspectOverride_ : PixelWidth() / PixelHeight(); }

float Camera::PixelWidth() const { return Screen::Size().x; }

float Camera::PixelHeight() const { return Screen::Size().y; }

// Projects the offset on the camera's axes. With orthographic size 5 the view is 10 high, so a
// point 5 above the centre gets 5 / 10 + 0.5 = 1. Depth stays in world units.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Axes axes = AxesOf(GetTransform());
  const Vector3 offset = world - axes.position;
  const float height = 2 * orthographicSize_;
  return {Vector3::Dot(offset, axes.right) / (height * Aspect()) + 0.5f, Vector3::Dot(offset, axes.up) / height + 0.5f,
          Vector3::Dot(offset, axes.forward)};
}

// Exact inverse of WorldToViewportPoint; both must use the same height and aspect.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Axes axes = AxesOf(GetTransform());
  const float height = 2 * orthographicSize_;
  return axes.position + axes.right * ((viewport.x - 0.5f) * height * Aspect()) +
         axes.up * ((viewport.y - 0.5f) * height) + axes.forward * viewport.z;
}

// Flips y: on a 1920 pixel high screen, y = 480 becomes 1 - 0.25 = 0.75.
Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  return {screen.x / PixelWidth(), 1 - screen.y / PixelHeight(), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  return {viewport.x * PixelWidth(), (1 - viewport.y) * PixelHeight(), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

// Without perspective, all rays share one direction and only their origins differ.
Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane_});
  return Ray(origin, GetTransform().Rotation() * Vector3{0, 0, 1});
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Camera* Camera::Main() {
  const World* world = World::CurrentOrNull();
  return world ? Main(*world) : nullptr;
}

Camera* Camera::Main(const World& world) {
  // Holds enabled cameras only, so a disabled one is passed over even when tagged.
  const auto& cameras = WorldRegistry<Camera>::In(world);
  for (Camera* camera : cameras) {
    if (camera->mainTagged_) return camera;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() { WorldRegistry<Camera>::Add(*this); }

void Camera::OnDisable() { WorldRegistry<Camera>::Remove(*this); }

}  // namespace engine
