/*
 * Collects the clip rules of the masks above an element by walking up its parents, and tests
 * screen points against them.
 */
#include "engine/ui/Clipping.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<ClipRegion> Clipping::RegionsFor(const Transform& element) {
  std::vector<ClipRegion> regions;
  for (const Transform* at = element.Parent(); at != nullptr; at = at->Parent()) AppendRegionsOf(*at, regions);
  return regions;
}

void Clipping::AppendRegionsOf(const Transform& object, std::vector<ClipRegion>& regions) {
  const auto* rect = dynamic_cast<const RectTransform*>(&object);
  // An object without a rect transform has no rectangle to clip to; it adds nothing and the walk
  // goes on above it.
  if (rect == nullptr) return;
  for (const auto& component : object.GetGameObject().Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (const auto* mask = dynamic_cast<const Mask*>(component.get())) {
      // A mask that has no graphic imposes no rule.
      if (const Graphic* shape = mask->MaskGraphic()) regions.push_back({rect->ScreenRect(), mask->Inverted(), shape});
    } else if (dynamic_cast<const RectMask2D*>(component.get())) {
      regions.push_back({rect->ScreenRect(), false, nullptr});
    }
  }
}

bool Clipping::Allows(const std::vector<ClipRegion>& regions, Vector2 screenPoint) {
  return std::all_of(regions.begin(), regions.end(), [&](const ClipRegion& region) {
    // A plain region passes points inside it, an inverted one those outside. With no regions at
    // all, every point passes.
    return region.screenRect.Contains(screenPoint) != region.inverted;
  });
}

}  // namespace engine
