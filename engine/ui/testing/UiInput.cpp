/*
 * Turns gestures into pointer events and runs engine frames so that the UI can react to them.
 */
#include "engine/ui/testing/UiInput.h"

#include "engine/ui/RectTransform.h"

namespace engine::testing {

UiInput::UiInput(UiTestScene& scene)
    : scene_(scene),
      input_(scene.Engine().Get()),
      events_(&RectTransform::CreateObject("EventSystem").AddComponent<EventSystem>()) {}

void UiInput::Tap(Vector2 at) {
  input_.Sink().PointerDown(at);
  input_.Sink().PointerUp(at);
  scene_.Engine().Frame();
}

void UiInput::Drag(Vector2 from, Vector2 to, int steps) {
  input_.Sink().PointerDown(from);
  scene_.Engine().Frame();
  for (int i = 1; i <= steps; ++i) {
    // Dividing by `steps` makes the last move land on `to`: from 0 to 100 in 4 steps gives 25, 50,
    // 75, 100.
    input_.Sink().PointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    scene_.Engine().Frame();
  }
  input_.Sink().PointerUp(to);
  scene_.Engine().Frame();
}

}  // namespace engine::testing
