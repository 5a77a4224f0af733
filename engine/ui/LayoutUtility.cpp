/*
 * Combines what the components of one object say about its layout size into one minimum, preferred
 * and flexible value per axis. GetSizes offers each active layout element's values to three
 * separate choices, so the minimum may come from one component and the preferred size from
 * another. The single-value getters run the same full pass.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// One property's choice among the elements of an object: the highest priority with an opinion, the
// largest value on a tie.
struct Choice {
  // Stays 0 when no element has an opinion.
  float value = 0;
  int priority = -1000000;
  void Offer(float candidate, int candidatePriority) {
    // A negative candidate means no opinion. Offers of 30 and 50 at priority 1 give 50; 20 at
    // priority 2 then replaces it, and 90 at priority 0 is dropped.
    if (candidate < 0 || candidatePriority < priority) return;
    value = candidatePriority > priority ? candidate : std::max(value, candidate);
    priority = candidatePriority;
  }
};

}  // namespace

LayoutUtility::Sizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
  Choice min;
  Choice preferred;
  Choice flexible;
  for (const auto& component : rect.GetGameObject().Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
    if (element == nullptr) continue;
    const int priority = element->LayoutPriority();
    min.Offer(axis == 0 ? element->MinWidth() : element->MinHeight(), priority);
    preferred.Offer(axis == 0 ? element->PreferredWidth() : element->PreferredHeight(), priority);
    flexible.Offer(axis == 0 ? element->FlexibleWidth() : element->FlexibleHeight(), priority);
  }
  // A minimum of 50 with a preferred size of 30 gives a preferred size of 50.
  return {min.value, std::max(min.value, preferred.value), flexible.value};
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).min; }
float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).preferred; }
float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).flexible; }

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  return std::any_of(rect.GetGameObject().Components().begin(), rect.GetGameObject().Components().end(),
                     [](const auto& component) {
                       const auto* element = dynamic_cast<const LayoutElement*>(component.get());
                       return element && element->IsActiveAndEnabled() && element->IgnoreLayout();
                     });
}

}  // namespace engine
