/*
 * Setters that keep the fill amount within 0 to 1 and the multiplier at 0.01 or more.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetPixelsPerUnitMultiplier(float multiplier) { pixelsPerUnitMultiplier_ = std::max(0.01f, multiplier); }

}  // namespace engine
