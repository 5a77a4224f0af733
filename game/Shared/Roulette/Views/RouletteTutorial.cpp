#include "game/Shared/Roulette/Views/RouletteTutorial.h"

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "game/Shared/LevelFlow/WindowCommands.h"
#include "game/Shared/Roulette/Views/OpenRouletteButtonWindow.h"
#include "game/TimeAttack/Views/TimeAttackCompletedWindow.h"

namespace Game {
namespace {

bool IsTimeAttackCompletedOpen(Corvath::Ui::UiBuilder& windows) {
  return windows.FindWindow<TimeAttackCompletedWindow>() != nullptr ||
         windows.FindWindow<TimeAttackCompletedWindowMrec>() != nullptr;
}

}  // namespace

void RouletteTutorialView::Inject(std::shared_ptr<Corvath::Core::IProvider<OpenRouletteButton>> buttons,
                                  std::shared_ptr<Corvath::Ui::UiBuilder> windows, std::shared_ptr<RouletteSaver> saver) {
  buttons_ = std::move(buttons);
  windows_ = std::move(windows);
  saver_ = std::move(saver);
}

OpenRouletteButton* RouletteTutorialView::Target() const {
  if (auto* inLevel = windows_->FindWindow<OpenRouletteButtonWindow>()) {
    if (OpenRouletteButton* button = inLevel->Button()) return button;
  }
  return buttons_->Instance();
}

void RouletteTutorialView::Start() {
  // Built without the application's services (a template check) there is nothing to point at.
  if (!windows_ || !saver_) return;
  SetShown(clickingHand.Get(), false);
  OpenRouletteButton* target = Target();
  if (IsTimeAttackCompletedOpen(*windows_) || target == nullptr) {
    Close();
    return;
  }
  const engine::Vector3 position = target->GetTransform().Position() + engine::Vector3{0, verticalHandOffset, 0};
  isActive_ = true;
  saver_->SetTutorialShown();
  SetShown(clickingHand.Get(), true);
  if (ClickingHandAnimation* animation = clickingHandAnimation.Get()) animation->PlayTapOnTargetAnimation(position);
}

void RouletteTutorialView::Update() {
  if (!isActive_) return;
  const engine::Input* input = engine::Input::CurrentOrNull();
  if (input == nullptr || !(input->State().PointerHeld() || input->State().PointerPressedThisFrame())) return;
  isActive_ = false;
  Close();
}

// Over the in-level button the hand goes under the Local root with it; the home button sits in the home window
// under the Global root, above everything of the Local root, so the hand goes there.
void RouletteTutorial::Activate() {
  if (!IsConfigsPassed() || !IsCustomConditionsPassed()) return;
  const bool onLevel = windows_->FindWindow<OpenRouletteButtonWindow>() != nullptr;
  OpenUnlessOpen<RouletteTutorialView>(*windows_, onLevel ? Corvath::Ui::UiRootType::Local : Corvath::Ui::UiRootType::Global);
}

void RouletteTutorial::Deactivate() {
  if (auto* view = windows_->FindWindow<RouletteTutorialView>()) view->Close();
}

}  // namespace Game
