#pragma once

#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/templates/TemplateStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "game/ShapesGame/Animation/EffectsProvider.h"

namespace Game::Shapes {

// The out-of-moves text: each effect is a copy of the text template under the spawner, over the point
// kTextPoint of the board. The spawner registers itself in the effects registry and takes the main camera
// when it first becomes active. The template's own motion takes the text away.
class OutOfMovesSpawner final : public engine::Component {
 public:
  static constexpr engine::Vector3 kTextPoint{0, 2.5f, 0};

  void Inject(std::shared_ptr<IEffectsProvider> effects, std::shared_ptr<engine::TemplateStore> templates);
  // Set by the template: the UI canvas's rectangle (the canvas above the spawner when none is named) and the
  // path of the text's template.
  void SetParts(engine::RectTransform* canvas, std::string textEffect);

  // A copy of the text, placed at the screen point of kTextPoint over the canvas's scale.
  void PlayEffect();

 protected:
  void Awake() override;

 private:
  std::shared_ptr<IEffectsProvider> effects_;
  std::shared_ptr<engine::TemplateStore> templates_;
  engine::WeakRef<engine::RectTransform> canvas_;
  std::string textEffect_;
  engine::WeakRef<engine::Camera> camera_;
};

// Stands in the scenes where the prizes are given; it has no behaviour of its own.
class PrizeGiver final : public engine::Component {};

}  // namespace Game::Shapes
