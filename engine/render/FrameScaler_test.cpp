/*
 * Checks the scaler against hand-worked values, against a plain copy at equal size, and against
 * itself when only part of the output is redone. The helpers scale an area into a tightly packed
 * buffer of that area's size, so pixel (0, 0) of the result is the area's top left corner. The
 * partial test compares three results: the whole before a change, the whole after it, and the
 * changed part alone.
 */
#include "engine/render/FrameScaler.h"

#include <gtest/gtest.h>

#include <cstring>

namespace engine {
namespace {

FrameBuffer Scaled(const FrameScaler& scaler, const FrameBuffer& source, const PixelBounds& area) {
  FrameBuffer out(area.Width(), area.Height());
  scaler.Write(source, area, out.Data(), area.Width() * 4);
  return out;
}

FrameBuffer Whole(const FrameScaler& scaler, const FrameBuffer& source) {
  return Scaled(scaler, source, {0, 0, scaler.OutputWidth(), scaler.OutputHeight()});
}

// Neighbouring pixels differ in each direction, so a sample taken from the wrong row or column
// changes the result. Alpha stays 255 throughout.
FrameBuffer Pattern(int width, int height) {
  FrameBuffer image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.Set(x, y, {static_cast<std::uint8_t>(x * 37 % 256), static_cast<std::uint8_t>(y * 53 % 256),
                       static_cast<std::uint8_t>((x ^ y) * 11 % 256), 255});
    }
  }
  return image;
}

TEST(FrameScaler, MixesTheTwoNearestSourcePixelsAndKeepsEdgesAndFlatColours) {
  FrameBuffer ramp(2, 1);
  ramp.Set(0, 0, {0, 0, 0, 255});
  ramp.Set(1, 0, {255, 255, 255, 255});
  FrameScaler scaler;
  scaler.Resize(2, 1, 4, 1);
  const FrameBuffer wide = Whole(scaler, ramp);
  // The inner pixels have weights 64 and 192 of 256: 255 * 64 / 256 = 63.75 rounds to 64, and 255
  // * 192 / 256 = 191.25 rounds to 191.
  const int expected[] = {0, 64, 191, 255};
  for (int x = 0; x < 4; ++x) EXPECT_EQ(wide.At(x, 0).r, expected[x]) << x;

  const FrameBuffer flat(50, 70, Rgba8{12, 200, 99, 255});
  // Shrinks, keeps and enlarges the frame, so both the mixing path and the row copy must preserve
  // a flat colour exactly.
  for (const auto& [width, height] : {std::pair{19, 27}, std::pair{50, 70}, std::pair{121, 133}}) {
    scaler.Resize(50, 70, width, height);
    const FrameBuffer out = Whole(scaler, flat);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) ASSERT_EQ(out.At(x, y), (Rgba8{12, 200, 99, 255})) << width << ": " << x << "," << y;
    }
  }
}

TEST(FrameScaler, TheSameSizeCopiesThePixels) {
  const FrameBuffer source = Pattern(31, 17);
  FrameScaler scaler;
  scaler.Resize(31, 17, 31, 17);
  EXPECT_TRUE(scaler.Identity());
  // At equal sizes each tap has weight 0 and reads its own pixel alone, so an area maps to itself
  // without growing by a neighbour.
  EXPECT_EQ(scaler.OutputOf({3, 4, 9, 10}), (PixelBounds{3, 4, 9, 10}));
  const FrameBuffer out = Whole(scaler, source);
  EXPECT_EQ(std::memcmp(out.Data(), source.Data(), 31 * 17 * 4), 0);
}

// Changing one source pixel changes only output pixels inside its OutputOf, and those, scaled again alone,
// come out as scaling the whole frame gives them.
TEST(FrameScaler, APartScaledAgainMatchesTheWholeAndHoldsEveryPixelTheChangeReaches) {
  const FrameBuffer source = Pattern(90, 160);
  // The middle size keeps the width and loses one row, so it still goes through the mixing path
  // rather than the copy.
  for (const auto& [width, height] : {std::pair{33, 59}, std::pair{90, 159}, std::pair{151, 270}}) {
    SCOPED_TRACE(width);
    FrameScaler scaler;
    scaler.Resize(90, 160, width, height);
    const FrameBuffer before = Whole(scaler, source);
    // At width 33, output column 4 reads source columns 11 and 12 and column 5 reads 14 and 15.
    // Column 13 is read by none, so its reach is empty and the whole output must stay as it was.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{45, 80}, std::pair{89, 159}, std::pair{13, 101}}) {
      FrameBuffer changed = source;
      changed.Set(x, y, {255, 255, 255, 255});
      const FrameBuffer after = Whole(scaler, changed);
      // Empty where shrinking skips the pixel.
      const PixelBounds reach = scaler.OutputOf({x, y, x + 1, y + 1});
      for (int oy = 0; oy < height; ++oy) {
        for (int ox = 0; ox < width; ++ox) {
          const bool inside = ox >= reach.x0 && ox < reach.x1 && oy >= reach.y0 && oy < reach.y1;
          if (!inside) ASSERT_EQ(before.At(ox, oy), after.At(ox, oy)) << x << "," << y << " reached " << ox << "," << oy;
        }
      }
      const FrameBuffer part = Scaled(scaler, changed, reach);
      for (int oy = reach.y0; oy < reach.y1; ++oy) {
        // `part` starts at the corner of `reach`, hence the subtraction before comparing with the
        // whole frame.
        for (int ox = reach.x0; ox < reach.x1; ++ox) ASSERT_EQ(part.At(ox - reach.x0, oy - reach.y0), after.At(ox, oy));
      }
    }
  }
}

}  // namespace
}  // namespace engine
