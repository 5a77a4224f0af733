#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

class Walker {
 public:
  Walker(Vector2 point, std::vector<RaycastResult>& hits) : point_(point), hits_(hits) {}

  void Visit(Canvas& canvas, Transform& at) {
    GameObject& object = at.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
      ++depth_;
      if (IsHit(*graphic)) hits_.push_back({&object, graphic, &canvas, depth_});
    }
    for (Transform* child : at.Children()) Visit(canvas, *child);
  }

 private:
  bool IsHit(const Graphic& graphic) const {
    return graphic.IsActiveAndEnabled() && graphic.RaycastTarget() && graphic.Raycast(point_) &&
           CanvasGroup::AllowsRaycasts(graphic.GetGameObject());
  }

  Vector2 point_;
  std::vector<RaycastResult>& hits_;
  int depth_ = 0;
};

}  // namespace

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vector2 screenPoint) {
  std::vector<RaycastResult> hits;
  Walker walker(screenPoint, hits);
  for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) walker.Visit(*canvas, canvas->GetTransform());
  std::reverse(hits.begin(), hits.end());
  return hits;
}

}  // namespace engine
