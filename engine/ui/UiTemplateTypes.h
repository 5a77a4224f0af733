#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace engine {

// The UI toolkit's component types as templates name them, with their JSON properties: RectTransform
// (anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, scale, "stretch": true for full-parent
// anchors), Canvas (sortingOrder), CanvasScaler (referenceResolution, match), Image (color, sprite,
// imageType, raycastTarget), Text (text, fontSize, fontStyle, alignment, color, bestFit, raycastTarget),
// Button (interactable), CanvasGroup (alpha, interactable, blocksRaycasts).
class UiTemplateTypes {
 public:
  static void Register(ComponentRegistry& registry);
};

}  // namespace engine
