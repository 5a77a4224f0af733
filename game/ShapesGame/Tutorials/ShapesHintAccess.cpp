/*
 * Finds the hint button through the HUD's buttons provider on each call.
 */
#include "game/ShapesGame/Tutorials/ShapesHintAccess.h"

#include "engine/objects/GameObject.h"

namespace Game::Shapes {

HintView* ShapesHintAccess::View() const {
  const MordaneGameWindowButtonsProvider* buttons = buttons_->Instance();
  return buttons != nullptr ? buttons->GetHintView() : nullptr;
}

engine::RectTransform* ShapesHintAccess::HintButton() const {
  HintView* view = View();
  return view != nullptr ? engine::RectTransform::Of(view->GetGameObject()) : nullptr;
}

// With no hint view this is false, which keeps the hint tutorial from starting its wait.
bool ShapesHintAccess::IsHintButtonInteractable() const {
  const HintView* view = View();
  return view != nullptr && view->IsInteractable();
}

}  // namespace Game::Shapes
