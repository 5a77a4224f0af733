#include "game/Shared/TutorialsSystem/TutorialView.h"

#include "engine/objects/GameObject.h"
#include "engine/tweens/Tweens.h"

namespace Game {

void TutorialView::After(float seconds, std::function<void()> action) {
  engine::Tweens::DelayedCall(seconds, std::move(action), true).SetTarget(*this);
}

void TutorialView::SetShown(const engine::Component* component, bool shown) {
  if (component != nullptr) component->GetGameObject().SetActive(shown);
}

}  // namespace Game
