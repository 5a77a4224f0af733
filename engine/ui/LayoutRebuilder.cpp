#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/LayoutElementInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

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
  std::erase_if(taken,
                [](const WeakRef<RectTransform>& root) { return !root || !root->GetGameObject().ActiveInHierarchy(); });
  std::stable_sort(taken.begin(), taken.end(),
                   [](const auto& a, const auto& b) { return Depth(*a.Get()) < Depth(*b.Get()); });
  return taken;
}

// One layout pass over a subtree. Its objects and their live layout components are found once, depth
// first, and both axes then run over that list: the inputs children first, the controllers parents first.
// An object's children take part in the inputs only while it and every object above it (within the
// subtree) have layout elements or a group, and in the controllers only while they all have controllers.
class LayoutPass {
 public:
  explicit LayoutPass(RectTransform& root) { Collect(root, true, true); }

  void Run() {
    for (int axis = 0; axis < 2; ++axis) {
      CalculateInputs(axis);
      Control(axis);
    }
  }

 private:
  struct Node {
    bool inputs = false;
    bool controls = false;
    std::size_t firstElement = 0;
    std::size_t endElement = 0;
    std::size_t firstController = 0;  // the self-sizing ones first
    std::size_t endController = 0;
  };

  void Collect(RectTransform& rect, bool parentInputs, bool parentControls) {
    Node node;
    node.firstElement = elements_.size();
    node.firstController = controllers_.size();
    auto selfControllersEnd = static_cast<std::ptrdiff_t>(controllers_.size());
    bool group = false;
    for (const auto& component : rect.GetGameObject().Components()) {
      if (!component->IsActiveAndEnabled()) continue;
      if (auto* element = dynamic_cast<ILayoutElement*>(component.get())) elements_.push_back(element);
      auto* controller = dynamic_cast<ILayoutController*>(component.get());
      if (controller == nullptr) continue;
      group = group || dynamic_cast<ILayoutGroup*>(controller) != nullptr;
      if (dynamic_cast<ILayoutSelfController*>(controller)) {
        controllers_.insert(controllers_.begin() + selfControllersEnd++, controller);
      } else {
        controllers_.push_back(controller);
      }
    }
    node.endElement = elements_.size();
    node.endController = controllers_.size();
    node.inputs = parentInputs && (node.endElement > node.firstElement || group);
    node.controls = parentControls && node.endController > node.firstController;
    nodes_.push_back(node);
    if (!node.inputs && !node.controls) return;
    for (Transform* child : rect.Children()) {
      auto* rectChild = dynamic_cast<RectTransform*>(child);
      if (rectChild && rectChild->GetGameObject().ActiveInHierarchy()) Collect(*rectChild, node.inputs, node.controls);
    }
  }

  void CalculateInputs(int axis) {
    for (auto node = nodes_.rbegin(); node != nodes_.rend(); ++node) {
      if (!node->inputs) continue;
      for (std::size_t i = node->firstElement; i < node->endElement; ++i) {
        if (axis == 0) elements_[i]->CalculateLayoutInputHorizontal();
        else elements_[i]->CalculateLayoutInputVertical();
      }
    }
  }

  void Control(int axis) {
    for (const Node& node : nodes_) {
      if (!node.controls) continue;
      for (std::size_t i = node.firstController; i < node.endController; ++i) {
        if (axis == 0) controllers_[i]->SetLayoutHorizontal();
        else controllers_[i]->SetLayoutVertical();
      }
    }
  }

  std::vector<Node> nodes_;
  std::vector<ILayoutElement*> elements_;
  std::vector<ILayoutController*> controllers_;
};

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  DirtyLayouts& dirty = Dirty();
  struct Rebuilding {
    const RectTransform* outer;
    ~Rebuilding() { Dirty().rebuilding = outer; }
  } rebuilding{std::exchange(dirty.rebuilding, &root)};
  LayoutPass(root).Run();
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
