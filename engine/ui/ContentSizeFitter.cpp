/*
 * Resizes the rectangle along one axis to the minimum or preferred size of its content, and leaves
 * an unconstrained axis alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
  RectTransform* rect = RectTransform::Of(GetGameObject());
  if (rect == nullptr || fit_[axis] == FitMode::Unconstrained) return;
  // Unconstrained has returned above, so whatever is not MinSize is PreferredSize.
  const float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                    : LayoutUtility::GetPreferredSize(*rect, axis);
  rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
