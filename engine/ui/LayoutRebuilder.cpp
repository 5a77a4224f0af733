#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/Lifetime.h"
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
bool IsLayoutController(const Component& component) {
  return dynamic_cast<const ILayoutController*>(&component) != nullptr;
}

// The top of the layout `rect` takes part in: the outermost of the chain of layout groups above it, or
// itself when it lays itself out; null when it is in no layout.
RectTransform* LayoutRootOf(RectTransform& rect) {
  RectTransform* root = &rect;
  for (auto* parent = dynamic_cast<RectTransform*>(root->Parent()); parent && HasLive(*parent, IsLayoutGroup);
       parent = dynamic_cast<RectTransform*>(root->Parent())) {
    root = parent;
  }
  if (root == &rect && !HasLive(rect, IsLayoutController)) return nullptr;
  return root;
}

int Depth(const Transform& transform) {
  int depth = 0;
  for (const Transform* at = transform.Parent(); at != nullptr; at = at->Parent()) ++depth;
  return depth;
}

struct DirtyLayouts {
  std::vector<WeakRef<RectTransform>> queued;
  const RectTransform* rebuilding = nullptr;  // the layout a pass runs on: its own changes do not queue it
  std::uint64_t rebuilds = 0;
  LayoutRebuilder::RebuildListener listener;
};

DirtyLayouts& Dirty() {
  static DirtyLayouts dirty;
  return dirty;
}

// The queued layouts still alive and shown, outer ones first; the queue is left empty.
std::vector<WeakRef<RectTransform>> TakeQueued() {
  std::vector<WeakRef<RectTransform>> taken = std::exchange(Dirty().queued, {});
  std::erase_if(taken, [](const WeakRef<RectTransform>& root) {
    return !root || !root->GetGameObject().ActiveInHierarchy();
  });
  std::stable_sort(taken.begin(), taken.end(), [](const auto& a, const auto& b) { return Depth(*a.Get()) < Depth(*b.Get()); });
  return taken;
}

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
  DirtyLayouts& dirty = Dirty();
  struct Rebuilding {
    const RectTransform* outer;
    ~Rebuilding() { Dirty().rebuilding = outer; }
  } rebuilding{std::exchange(dirty.rebuilding, &root)};
  for (int axis = 0; axis < 2; ++axis) {
    CalculateInputs(root, axis);
    Control(root, axis);
  }
  ++dirty.rebuilds;
  if (dirty.listener) dirty.listener(root);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  RectTransform* root = LayoutRootOf(rect);
  DirtyLayouts& dirty = Dirty();
  if (root == nullptr || root == dirty.rebuilding) return;
  const bool queued = std::any_of(dirty.queued.begin(), dirty.queued.end(),
                                  [root](const WeakRef<RectTransform>& entry) { return entry.Get() == root; });
  if (!queued) dirty.queued.push_back(MakeWeak(root));
}

void LayoutRebuilder::MarkLayoutForRebuild(const Component& component) {
  if (RectTransform* rect = RectTransform::Of(component.GetGameObject())) MarkLayoutForRebuild(*rect);
}

void LayoutRebuilder::RebuildDirtyLayouts() {
  // Rebuilding a layout can resize a separate layout inside it, which then joins the queue; a few passes
  // settle that, and whatever is still queued after them waits for the next frame instead of looping.
  constexpr int kPasses = 4;
  for (int pass = 0; pass < kPasses && !Dirty().queued.empty(); ++pass) {
    for (const WeakRef<RectTransform>& root : TakeQueued()) {
      if (root) ForceRebuildLayoutImmediate(*root.Get());
    }
  }
}

std::uint64_t LayoutRebuilder::RebuildCount() { return Dirty().rebuilds; }

void LayoutRebuilder::SetRebuildListener(RebuildListener listener) { Dirty().listener = std::move(listener); }

}  // namespace engine
