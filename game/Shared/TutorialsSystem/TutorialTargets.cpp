/*
 * Works out where a tutorial's highlight goes and how large it is, turning screen pixels into the
 * units of the canvas it is drawn on.
 */
#include "game/Shared/TutorialsSystem/TutorialTargets.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Game {

engine::Vector3 TutorialTargets::CentreOf(const engine::RectTransform& rect) {
  // Corners 0 and 2 are diagonal opposites, so their average is the centre: (100, 200) and (300,
  // 260) give (200, 230).
  const auto corners = rect.GetWorldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0};
}

engine::RectTransform* TutorialTargets::Find(const Corvath::Ui::Window& window, const std::string& path) {
  if (path.empty()) return nullptr;
  engine::Transform* found = window.GetTransform().Find(path);
  // An element that is hidden, itself or through a parent, counts as missing.
  if (found == nullptr || !found->GetGameObject().ActiveInHierarchy()) return nullptr;
  return engine::RectTransform::Of(found->GetGameObject());
}

float TutorialTargets::CanvasScale(const engine::Component& component) {
  auto* canvas = component.GetGameObject().GetComponentInParent<engine::Canvas>();
  // Without a canvas, one unit is taken as one pixel.
  return canvas != nullptr ? canvas->RootCanvas().ScaleFactor() : 1.0f;
}

engine::Vector2 TutorialTargets::SizeOnCanvasOf(const engine::RectTransform& target, const engine::Component& on) {
  const engine::Rect screen = target.ScreenRect();
  // The scale comes from `on`, not from the target: 200 by 100 pixels at scale 2 give 100 by 50.
  const float scale = CanvasScale(on);
  return {screen.width / scale, screen.height / scale};
}

void TutorialTargets::Resize(const engine::Component* component, engine::Vector2 size) {
  engine::RectTransform* rect = component != nullptr ? engine::RectTransform::Of(component->GetGameObject()) : nullptr;
  if (rect != nullptr) rect->SetSizeDelta(size);
}

}  // namespace Game
