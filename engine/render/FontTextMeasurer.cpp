/*
 * Answers text measurements from a FontLibrary after rounding the font size to whole pixels; line
 * heights come from the regular face.
 */
#include "engine/render/FontTextMeasurer.h"

#include <cmath>

namespace engine {
namespace {

// Halves round away from zero: 14.5 becomes 15.
int PixelSize(float fontSize) { return static_cast<int>(std::lround(fontSize)); }

}  // namespace

float FontTextMeasurer::LineWidth(std::string_view text, float fontSize, bool bold) const {
  return static_cast<float>(fonts_.Width(text, PixelSize(fontSize), bold));
}

float FontTextMeasurer::LineHeight(float fontSize) const {
  return static_cast<float>(fonts_.LineHeight(PixelSize(fontSize), false));
}

}  // namespace engine
