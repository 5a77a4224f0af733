#include "game/Shared/TutorialsSystem/TutorialView.h"

#include "engine/objects/GameObject.h"
#include "engine/tweens/Tweens.h"

namespace Game {

void TutorialView::After(float seconds, std::function<void()> action) {
  // A window that has begun closing guides no further, though it lives on while it fades out.
  engine::Tweens::DelayedCall(
      seconds,
      [this, action = std::move(action)] {
        if (!IsClosing()) action();
      },
      true)
      .SetTarget(*this);
}

void TutorialView::SetShown(const engine::Component* component, bool shown) {
  if (component != nullptr) component->GetGameObject().SetActive(shown);
}

}  // namespace Game
