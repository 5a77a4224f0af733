#include "game/SortGame/Hud/SortProgressWindow.h"

namespace Game {

void SortProgressWindow::SetLevelNumberView(engine::RectTransform* view, float verticalPosWithHint,
                                            float verticalPosWithoutHint) {
  levelNumberView_ = engine::MakeWeak(view);
  verticalPosWithHint_ = verticalPosWithHint;
  verticalPosWithoutHint_ = verticalPosWithoutHint;
}

void SortProgressWindow::Start() {
  PlaceLevelNumber();
  LevelProgressWindow::Start();
}

void SortProgressWindow::OnStarted() {
  LevelProgressWindow::OnStarted();
  PlaceLevelNumber();
}

void SortProgressWindow::PlaceLevelNumber() {
  engine::RectTransform* view = levelNumberView_.Get();
  if (view == nullptr) return;
  const bool challenge = challenges_ && challenges_->Active();
  const bool hintOffered = colorHints_ && !challenge && colorHints_->IsColorHintForCurrLevelExists();
  const engine::Vector2 position = view->AnchoredPosition();
  view->SetAnchoredPosition({position.x, hintOffered ? verticalPosWithHint_ : verticalPosWithoutHint_});
}

}  // namespace Game
