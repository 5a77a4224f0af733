#pragma once

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/templates/TemplateStore.h"
#include "framework/Shared/Ui/Components/ConfettiPiece.h"

namespace Corvath::Ui {

// A burst of confetti pieces made from a piece template under a UI parent. Each piece flies on its own and
// goes when its lifetime ends, so bursts may overlap.
class ConfettiEffectGUI final : public engine::Component {
 public:
  int confettiCount = 20;
  engine::WeakRef<engine::Transform> canvasGUI;        // parent of the pieces
  std::string confettiTemplate;                        // template path of one piece
  engine::WeakRef<engine::Transform> referenceObject;  // where a burst starts by default
  bool isMouseClick = false;                           // a press of the pointer starts a burst there
  float gravityConfettiMin = 0.3f;
  float gravityConfettiMax = 0.3f;
  float dragConfetti = 0.075f;
  float terminalVelocityMin = 3;
  float terminalVelocityMax = 3;
  // The last colour is never picked.
  std::vector<ConfettiColor> colors = DefaultColors();

  void Inject(engine::TemplateStore& templates) { templates_ = &templates; }

  void StartConfetti();
  // `position` in world space (on an overlay canvas: screen pixels from the bottom-left).
  void StartConfetti(engine::Vector3 position);

  static std::vector<ConfettiColor> DefaultColors();

 protected:
  // Pieces move by a step per frame, so their speed follows the frame rate.
  void Start() override;
  void Update() override;

 private:
  ConfettiFlight FlightFrom(engine::Vector3 position) const;

  engine::TemplateStore* templates_ = nullptr;
};

}  // namespace Corvath::Ui
