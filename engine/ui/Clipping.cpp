#include "engine/ui/Clipping.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<ClipRegion> Clipping::RegionsFor(const Transform& element) {
  std::vector<ClipRegion> regions;
  for (const Transform* at = element.Parent(); at != nullptr; at = at->Parent()) {
    const GameObject& object = at->GetGameObject();
    const auto* rect = dynamic_cast<const RectTransform*>(at);
    if (rect == nullptr) continue;
    if (const Mask* mask = object.GetComponent<Mask>(); mask && mask->IsActiveAndEnabled()) {
      if (const Graphic* shape = mask->MaskGraphic()) regions.push_back({rect->ScreenRect(), mask->Inverted(), shape});
    }
    if (const RectMask2D* mask = object.GetComponent<RectMask2D>(); mask && mask->IsActiveAndEnabled()) {
      regions.push_back({rect->ScreenRect(), false, nullptr});
    }
  }
  return regions;
}

bool Clipping::Allows(const std::vector<ClipRegion>& regions, Vector2 screenPoint) {
  return std::all_of(regions.begin(), regions.end(), [&](const ClipRegion& region) {
    return region.screenRect.Contains(screenPoint) != region.inverted;
  });
}

}  // namespace engine
