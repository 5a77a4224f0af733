#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/ui/LayoutElementInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class T>
std::vector<T*> Live(const RectTransform& rect) {
  std::vector<T*> found;
  for (const auto& component : rect.GetGameObject().Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
  }
  return found;
}

bool HasLive(const RectTransform& rect, bool (*matches)(const Component&)) {
  for (const auto& component : rect.GetGameObject().Components()) {
    if (component->IsActiveAndEnabled() && matches(*component)) return true;
  }
  return false;
}

bool IsLayoutGroup(const Component& component) { return dynamic_cast<const ILayoutGroup*>(&component) != nullptr; }

template <class F>
void ForEachRectChild(const RectTransform& rect, F&& visit) {
  for (Transform* child : rect.Children()) {
    auto* rectChild = dynamic_cast<RectTransform*>(child);
    if (rectChild && rectChild->GetGameObject().ActiveInHierarchy()) visit(*rectChild);
  }
}

void CalculateInputs(RectTransform& rect, int axis) {
  const auto elements = Live<ILayoutElement>(rect);
  if (elements.empty() && !HasLive(rect, IsLayoutGroup)) return;
  ForEachRectChild(rect, [axis](RectTransform& child) { CalculateInputs(child, axis); });
  for (ILayoutElement* element : elements) {
    if (axis == 0) element->CalculateLayoutInputHorizontal();
    else element->CalculateLayoutInputVertical();
  }
}

void Control(RectTransform& rect, int axis) {
  const auto controllers = Live<ILayoutController>(rect);
  if (controllers.empty()) return;
  auto set = [axis](ILayoutController& controller) {
    if (axis == 0) controller.SetLayoutHorizontal();
    else controller.SetLayoutVertical();
  };
  for (ILayoutController* controller : controllers) {
    if (dynamic_cast<ILayoutSelfController*>(controller)) set(*controller);
  }
  for (ILayoutController* controller : controllers) {
    if (!dynamic_cast<ILayoutSelfController*>(controller)) set(*controller);
  }
  ForEachRectChild(rect, [axis](RectTransform& child) { Control(child, axis); });
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  for (int axis = 0; axis < 2; ++axis) {
    CalculateInputs(root, axis);
    Control(root, axis);
  }
}

void LayoutRebuilder::RebuildIfRoot(const Component& controller) {
  auto* rect = RectTransform::Of(controller.GetGameObject());
  if (rect == nullptr) return;
  const auto controllers = Live<ILayoutController>(*rect);
  if (controllers.empty() || dynamic_cast<const ILayoutController*>(&controller) != controllers.front()) return;
  if (auto* parent = dynamic_cast<RectTransform*>(rect->Parent()); parent && HasLive(*parent, IsLayoutGroup)) return;
  ForceRebuildLayoutImmediate(*rect);
}

}  // namespace engine
