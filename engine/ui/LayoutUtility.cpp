#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class Property>
float Combined(const RectTransform& rect, Property&& property) {
  float value = 0;
  int bestPriority = -1000000;
  for (const auto& component : rect.GetGameObject().Components()) {
    const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
    if (element == nullptr || !component->IsActiveAndEnabled()) continue;
    const float candidate = property(*element);
    const int priority = element->LayoutPriority();
    if (candidate < 0 || priority < bestPriority) continue;
    value = priority > bestPriority ? candidate : std::max(value, candidate);
    bestPriority = priority;
  }
  return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return Combined(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.MinWidth() : e.MinHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  const float preferred =
      Combined(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.PreferredWidth() : e.PreferredHeight(); });
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return Combined(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight(); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  for (const LayoutElement* element : rect.GetGameObject().GetComponents<LayoutElement>()) {
    if (element->IsActiveAndEnabled() && element->IgnoreLayout()) return true;
  }
  return false;
}

}  // namespace engine
