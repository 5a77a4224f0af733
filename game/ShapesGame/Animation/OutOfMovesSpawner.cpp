/*
 * Spawns a text over a fixed point of the board. SetParts and Inject supply the canvas, the
 * template path and the services; Awake fills in a missing canvas and hands the spawner to the
 * effects registry. Each PlayEffect call then makes its own copy and turns the world point into a
 * canvas position.
 */
#include "game/ShapesGame/Animation/OutOfMovesSpawner.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Game::Shapes {

void OutOfMovesSpawner::Inject(std::shared_ptr<IEffectsProvider> effects, std::shared_ptr<engine::TemplateStore> templates) {
  effects_ = std::move(effects);
  templates_ = std::move(templates);
}

void OutOfMovesSpawner::SetParts(engine::RectTransform* canvas, std::string textEffect) {
  canvas_ = engine::MakeWeak(canvas);
  textEffect_ = std::move(textEffect);
}

void OutOfMovesSpawner::Awake() {
  if (!canvas_) {
    if (engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>()) {
      canvas_ = engine::MakeWeak(&canvas->RootCanvas().GetRectTransform());
    }
  }
  camera_ = engine::MakeWeak(engine::Camera::Main());
  if (effects_) effects_->SetOutOfMovesSpawner(this);
}

void OutOfMovesSpawner::PlayEffect() {
  if (!templates_ || textEffect_.empty()) return;
  engine::GameObject& text = templates_->Instantiate(textEffect_, &GetTransform());
  const engine::Camera* camera = camera_.Get();
  const engine::RectTransform* canvas = canvas_.Get();
  auto* rect = text.GetComponent<engine::RectTransform>();
  // The copy already exists here, so without a camera, canvas or rectangle it stays where
  // Instantiate put it.
  if (camera == nullptr || canvas == nullptr || rect == nullptr) return;
  // Screen points run down from the top; anchored positions, like the canvas's own space, run up.
  const engine::Vector3 screen = camera->WorldToScreenPoint(kTextPoint);
  // Dividing by the scale turns pixels into canvas units: height 1920, y 480 and scale 2 give
  // (1920 - 480) / 2 = 720.
  rect->SetAnchoredPosition(engine::Vector2{screen.x, camera->PixelHeight() - screen.y} / canvas->LocalScale().x);
}

}  // namespace Game::Shapes
