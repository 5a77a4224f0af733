/*
 * Sets the text once, on waking, so a prefix changed afterwards isn't shown; without a Text beside
 * it, nothing happens.
 */
#include "framework/Scripts/Utils/VersionIndicator.h"

#include "engine/core/BuildInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"

namespace Corvath::Utils {

void VersionIndicator::Awake() {
  if (auto* text = GetComponent<engine::Text>()) text->SetText(prefix + std::string(engine::kApplicationVersion));
}

}  // namespace Corvath::Utils
