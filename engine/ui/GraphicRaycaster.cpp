/*
 * Walks the root canvases in drawing order and collects the graphics under a point, then reverses
 * the list so the topmost comes first. The walk goes parent before children and keeps the clip
 * regions of the current branch on a stack, while the canvas group state is handed down as an
 * argument.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// One pass down the canvases in drawing order, carrying the masks and canvas groups of the ancestors
// rather than looking them up again for every graphic.
class Walker {
 public:
  Walker(Vector2 point, std::vector<RaycastResult>& hits) : point_(point), hits_(hits) {}

  void Visit(Canvas& canvas, Transform& at, bool raycastsAllowed) {
    GameObject& object = at.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    const bool allowed = AllowsRaycasts(object, raycastsAllowed);
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
      // Counts graphics that are not hit as well, so the depths of the hits rise in drawing order
      // but may have gaps.
      ++depth_;
      if (allowed && IsHit(*graphic)) hits_.push_back({&object, graphic, &canvas, depth_});
    }
    if (at.Children().empty()) return;
    const std::size_t regionCount = regions_.size();
    // Appended after the object's own graphics were tested, so a mask clips what is below it and
    // not its own image.
    Clipping::AppendRegionsOf(at, regions_);
    // Nothing below a mask that clips the point away can be hit.
    if (AllowedSince(regionCount)) {
      for (Transform* child : at.Children()) Visit(canvas, *child, allowed);
    }
    // Drops this object's regions again, so they do not clip its siblings.
    regions_.resize(regionCount);
  }

 private:
  static bool AllowsRaycasts(const GameObject& object, bool parentAllows) {
    bool allowed = parentAllows;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
      if (!group->IsActiveAndEnabled()) continue;
      // A group that ignores its parents can allow hits again below one that lets them through,
      // but only if it blocks raycasts itself.
      allowed = group->BlocksRaycasts() && (allowed || group->IgnoreParentGroups());
    }
    return allowed;
  }

  bool AllowedSince(std::size_t start) const {
    for (std::size_t i = start; i < regions_.size(); ++i) {
      // A normal mask rejects a point outside (false == false), an inverted one a point inside
      // (true == true).
      if (regions_[i].screenRect.Contains(point_) == regions_[i].inverted) return false;
    }
    return true;
  }

  bool IsHit(const Graphic& graphic) const {
    return graphic.IsActiveAndEnabled() && graphic.RaycastTarget() && graphic.ContainsScreenPoint(point_) &&
           AllowedSince(0);
  }

  Vector2 point_;
  std::vector<RaycastResult>& hits_;
  std::vector<ClipRegion> regions_;
  int depth_ = 0;
};

}  // namespace

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vector2 screenPoint) {
  std::vector<RaycastResult> hits;
  Walker walker(screenPoint, hits);
  for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) walker.Visit(*canvas, canvas->GetTransform(), true);
  std::reverse(hits.begin(), hits.end());
  return hits;
}

}  // namespace engine
