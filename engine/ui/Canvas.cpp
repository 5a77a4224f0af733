/*
 * Keeps a list of the enabled canvases and fits the root ones to the screen. Enabling a canvas
 * adds it to the list, subscribes it to screen changes and hooks the layout rebuild to the end of
 * the frame; disabling takes these back. Whether a canvas is a root is worked out from its parents
 * on each call, so no stored flag has to follow changes in the tree.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <stdexcept>

#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<Canvas*>& EnabledCanvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

}  // namespace

bool Canvas::IsRootCanvas() const {
  for (const Transform* at = GetTransform().Parent(); at != nullptr; at = at->Parent()) {
    const Canvas* canvas = at->GetGameObject().GetComponent<Canvas>();
    if (canvas && canvas->IsActiveAndEnabled()) return false;
  }
  return true;
}

// Walks to the very top instead of stopping at the first hit, so the outermost enabled canvas
// wins. With none above, the canvas is its own root.
Canvas& Canvas::RootCanvas() {
  Canvas* root = this;
  for (const Transform* at = GetTransform().Parent(); at != nullptr; at = at->Parent()) {
    Canvas* canvas = at->GetGameObject().GetComponent<Canvas>();
    if (canvas && canvas->IsActiveAndEnabled()) root = canvas;
  }
  return *root;
}

RectTransform& Canvas::GetRectTransform() const {
  auto* rect = RectTransform::Of(GetGameObject());
  if (rect == nullptr) throw std::logic_error("a canvas needs a rect transform on '" + GetGameObject().Name() + "'");
  return *rect;
}

// Called only for its throw: a missing rect transform shows up here, before any refresh needs it.
void Canvas::Awake() { GetRectTransform(); }

void Canvas::OnEnable() {
  EnabledCanvases().push_back(this);
  screenListener_ = Screen::AddChangedListener([this] { Refresh(); });
  // Every canvas asks for the update; after the first, a frame's queue is empty. The hook holds nothing of
  // the canvas, so it is harmless should it outlive it.
  updateEngine_ = Engine::CurrentOrNull();
  if (updateEngine_) {
    updateHook_ = updateEngine_->AddFrameHook(FramePhase::EndOfFrame, [] { LayoutRebuilder::RebuildDirtyLayouts(); });
  }
  Refresh();
}

void Canvas::OnDisable() {
  std::erase(EnabledCanvases(), this);
  Screen::RemoveChangedListener(screenListener_);
  // The stored engine may no longer exist, so the pointer is used only if it is still the current
  // one.
  if (updateEngine_ && updateEngine_ == Engine::CurrentOrNull()) updateEngine_->RemoveFrameHook(updateHook_);
  updateEngine_ = nullptr;
}

void Canvas::Refresh() {
  if (!IsRootCanvas()) return;
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  scaleFactor_ = scaler ? scaler->ScaleFactorFor(Screen::Size()) : 1.0f;
  RectTransform& rect = GetRectTransform();
  rect.SetLocalScale({scaleFactor_, scaleFactor_, 1});
  rect.SetLocalRotation(Quaternion::Identity());
  rect.SetAnchors(Vector2::Zero(), Vector2::Zero());
  rect.SetPivot({0.5f, 0.5f});
  // On a 2160 x 3840 screen with factor 2 the rectangle is 1080 x 1920, and the scale brings it
  // back to full pixels. With both anchors at zero the size delta is the whole size.
  rect.SetSizeDelta(Screen::Size() / scaleFactor_);
  rect.SetAnchoredPosition(Screen::Size() / 2);
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
  std::vector<Canvas*> roots;
  for (Canvas* canvas : EnabledCanvases()) {
    if (canvas->IsRootCanvas()) roots.push_back(canvas);
  }
  // Must be stable, so that equal orders keep the sequence in which the canvases were enabled.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
  return roots;
}

}  // namespace engine
