#pragma once

#include <array>

#include "engine/render/FrameBuffer.h"

namespace Game::Shop::testing {

// CIE L*a*b* under D65.
struct Lab {
  double L = 0, a = 0, b = 0;
};

// How a colour looks: as it is, in greyscale, or with one cone type missing (full-severity dichromacy).
enum class Vision { Normal, Greyscale, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 5> kVisions{Vision::Normal, Vision::Greyscale, Vision::Protanopia,
                                                Vision::Deuteranopia, Vision::Tritanopia};
const char* Name(Vision vision);

// An sRGB pixel (straight alpha, over black where it is not opaque) as seen with that vision.
Lab Seen(engine::Rgba8 pixel, Vision vision);
// The CIEDE2000 colour difference.
double DeltaE2000(const Lab& first, const Lab& second);

}  // namespace Game::Shop::testing
