/*
 * Finds the graphic that shapes the mask, or null when it is absent or inactive.
 */
#include "engine/ui/Mask.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

const Graphic* Mask::MaskGraphic() const {
  const Graphic* graphic = GetComponent<Graphic>();
  return graphic && graphic->IsActiveAndEnabled() ? graphic : nullptr;
}

}  // namespace engine
