/*
 * Starts bursts of confetti, either by a call or, with `isMouseClick` set, by a pointer press seen
 * in Update. A burst makes pieces from a template under the canvas and gives each its own randomly
 * drawn flight; after that the pieces are not tracked here. Inject must supply the template store
 * before a burst can start.
 */
#include "framework/Shared/Ui/Components/ConfettiEffectGUI.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/math/Random.h"
#include "engine/objects/World.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Screen.h"

namespace Corvath::Ui {

std::vector<ConfettiColor> ConfettiEffectGUI::DefaultColors() {
  return {{{0.48f, 0.36f, 1, 1}, {0.38f, 0.27f, 0.87f, 1}},
          {{0.70f, 0.78f, 1, 1}, {0.56f, 0.64f, 0.89f, 1}},
          {{0.36f, 0.52f, 1, 1}, {0.20f, 0.36f, 0.81f, 1}}};
}

void ConfettiEffectGUI::Start() {
  // The setting belongs to the engine, so it affects more than the confetti.
  if (engine::Engine* engine = engine::Engine::CurrentOrNull()) engine->SetTargetFrameRate(60);
}

void ConfettiEffectGUI::Update() {
  if (!isMouseClick) return;
  const engine::Input* input = engine::Input::CurrentOrNull();
  if (input == nullptr || !input->State().PointerPressedThisFrame()) return;
  const engine::Vector2 pointer = input->State().PointerPosition();  // from the top-left
  // Pointer y runs down while positions here run up: on a screen 1080 high, a press at y = 80
  // starts at 1000.
  StartConfetti({pointer.x, static_cast<float>(engine::Screen::Height()) - pointer.y, 0});
}

void ConfettiEffectGUI::StartConfetti() {
  const engine::Transform* reference = referenceObject.Get();
  // Falls back to this object's own position when no reference is set or it no longer exists.
  StartConfetti(reference != nullptr ? reference->Position() : GetTransform().Position());
}

void ConfettiEffectGUI::StartConfetti(engine::Vector3 position) {
  if (templates_ == nullptr) {
    engine::Log::Error("ConfettiEffectGUI on " + GetGameObject().Name() + ": no template store");
    return;
  }
  for (int i = 0; i < confettiCount; ++i) {
    engine::GameObject& object = templates_->Instantiate(confettiTemplate, canvasGUI.Get());
    auto* piece = object.GetComponent<ConfettiPiece>();
    if (piece == nullptr) {
      // Removes the unusable instance before throwing. The throw ends the burst, so the remaining
      // pieces are not made.
      engine::Destroy(object);
      throw engine::TemplateError("Template '" + confettiTemplate + "': no ConfettiPiece at its root");
    }
    piece->SetUp(FlightFrom(position));
  }
}

ConfettiFlight ConfettiEffectGUI::FlightFrom(engine::Vector3 position) const {
  engine::Random& random = engine::Random::Shared();
  ConfettiFlight flight;
  flight.position = position;
  flight.drag = dragConfetti;
  if (!colors.empty()) {
    flight.color = colors[static_cast<std::size_t>(random.Range(0, static_cast<int>(colors.size()) - 1))];
  } else {
    // An empty list gives white pieces, as there is nothing to index.
    flight.color = {engine::Color::White(), engine::Color::White()};
  }
  // Equal bounds, as in the defaults, give each piece the same value.
  flight.terminalVelocity = random.Range(terminalVelocityMin, terminalVelocityMax);
  flight.gravity = random.Range(gravityConfettiMin, gravityConfettiMax);
  return flight;
}

}  // namespace Corvath::Ui
