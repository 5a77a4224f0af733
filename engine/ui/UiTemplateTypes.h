#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/templates/ComponentRegistry.h"

namespace engine {

// The UI toolkit's component types as templates name them, with their JSON properties: RectTransform
// (anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, scale, "stretch": true for full-parent
// anchors), Canvas (sortingOrder), CanvasScaler (referenceResolution, match), Image (color, sprite,
// imageType, raycastTarget), Text (text, fontSize, fontStyle, alignment, color, bestFit, bestFitMinSize,
// bestFitMaxSize, lineSpacing, horizontalOverflow, verticalOverflow, raycastTarget), Button (interactable),
// CanvasGroup (alpha, interactable, blocksRaycasts), Mask (showMaskGraphic, inverted), RectMask2D,
// Horizontal/VerticalLayoutGroup (padding [left, right, top, bottom], childAlignment, spacing,
// childControlWidth/Height, childForceExpandWidth/Height), GridLayoutGroup (padding, childAlignment,
// cellSize, spacing, startCorner, startAxis, constraint, constraintCount), ContentSizeFitter (horizontalFit,
// verticalFit), LayoutElement (ignoreLayout, min/preferred/flexibleWidth/Height, layoutPriority),
// ToggleGroup (allowSwitchOff), Toggle (isOn, interactable, and paths to its "graphic" and "group").
class GridLayoutGroup;
class TemplateContext;

class UiTemplateTypes {
 public:
  static void Register(ComponentRegistry& registry);
  // Reads the GridLayoutGroup properties onto a grid of that kind or one derived from it.
  static void ReadGrid(GridLayoutGroup& grid, const nlohmann::json& properties, const TemplateContext& context);
};

}  // namespace engine
