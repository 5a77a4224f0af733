/*
 * Checks that redrawing a frame in tiles gives the bytes of drawing it whole, and that a partial
 * redraw touches nothing outside its area. The first test builds a list with every kind of
 * command, draws it once with Execute, then covers a second frame tile by tile with ExecuteWithin.
 * The second test draws one small area over a frame of a known colour.
 */
#include "engine/render/SoftwareRasteriser.h"

#include <gtest/gtest.h>

#include <cstring>

namespace engine {
namespace {

constexpr int kFrameWidth = 120;
constexpr int kFrameHeight = 90;

// A gradient with a transparent corner, so that every sampled source pixel shows.
FrameBuffer Gradient(int width, int height) {
  FrameBuffer image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Six pixels in the corner, those with x + y below 3, are clear.
      const auto alpha = static_cast<std::uint8_t>(x + y < 3 ? 0 : 255);
      // In a wide image neighbouring columns can share a red value: at width 300, columns 0 and 1
      // both get 0. Blue still tells them apart, as 0 and 7.
      image.Set(x, y, {static_cast<std::uint8_t>(x * 255 / width), static_cast<std::uint8_t>(y * 255 / height),
                       static_cast<std::uint8_t>((x * 7 + y * 13) % 256), alpha});
    }
  }
  return image;
}

bool SamePixels(const FrameBuffer& a, const FrameBuffer& b) {
  // The sizes are compared first, because the byte count is taken from `a` alone and would overrun
  // a smaller `b`.
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::memcmp(a.Data(), b.Data(), static_cast<std::size_t>(a.Width()) * a.Height() * 4) == 0;
}

// Images shrunk (nearest samples) and magnified (bilinear) at odd scales, some cut by the frame's left edge,
// a clip with a hole, a cropped quad, a radial fill and a parallelogram.
TEST(SoftwareRasteriser, DrawingAgainInsideAnyAreaGivesThePixelsOfTheWholeFrame) {
  const FrameBuffer small = Gradient(7, 5);
  const FrameBuffer large = Gradient(300, 200);
  DrawList list;
  list.Clear(kFrameWidth, kFrameHeight);
  list.SetBackground(Color{0.2f, 0.1f, 0.3f, 1});
  const std::uint16_t holed = list.AddClip(Clip(PixelBounds{5, 5, 110, 80}).WithHole({40.3f, 30.6f, 21.2f, 17.7f}));
  list.AddQuad(small, small.Bounds(), {-13.3f, 3.7f, 77.9f, 51.1f}, Color::White(), DrawList::kWholeScreen);
  list.AddQuad(large, large.Bounds(), {-20.6f, 20.2f, 93.1f, 61.7f}, Color{1, 0.8f, 0.9f, 0.9f}, holed);
  list.AddQuad(small, {1, 1, 6, 4}, {50.2f, 10.1f, 66.6f, 33.3f}, Color::White(), holed);
  // The crop is a band far wider than the frame, from y 66 to 78, so it cuts the quad at top and
  // bottom only.
  list.AddCroppedQuad(large, {10, 10, 200, 60}, {30.5f, 60.5f, 85.2f, 25.3f}, {-1e6f, 66.0f, 2e6f, 12.0f},
                      Color{0.9f, 1, 1, 1}, DrawList::kWholeScreen);
  list.AddRadial(small, small.Bounds(), {70.4f, 40.4f, 40.0f, 40.0f}, {FillMethod::Radial360, 0, 0.65f, true},
                 Color::White(), DrawList::kWholeScreen);
  list.AddParallelogram(large, {0, 0, 150, 100}, {60.2f, 5.3f}, {40.1f, 12.2f}, {-9.3f, 30.4f}, Color{1, 1, 1, 0.8f});
  FrameBuffer whole;
  SoftwareRasteriser::Execute(list, whole);

  // The tile sizes put seams at different places across the commands, including strips only two
  // rows high.
  for (const PixelBounds tile : {PixelBounds{0, 0, 7, 5}, PixelBounds{0, 0, 13, 11}, PixelBounds{0, 0, 31, 2}}) {
    SCOPED_TRACE(tile.Width());
    // Magenta stands in every pixel beforehand, so one that no tile redraws shows up as a
    // difference.
    FrameBuffer redrawn(kFrameWidth, kFrameHeight, Rgba8{255, 0, 255, 255});
    // Starting at negative positions makes tiles hang over the frame's edges. With the 31 x 2 tile
    // the first row spans y -3 to -1 and misses the frame entirely, which must do no harm.
    for (int y = -3; y < kFrameHeight; y += tile.Height()) {
      for (int x = -5; x < kFrameWidth; x += tile.Width()) {
        SoftwareRasteriser::ExecuteWithin(list, redrawn, {x, y, x + tile.Width(), y + tile.Height()});
      }
    }
    EXPECT_TRUE(SamePixels(redrawn, whole));
  }
}

TEST(SoftwareRasteriser, DrawingInsideAnAreaLeavesTheRestAsItWas) {
  DrawList list;
  list.Clear(kFrameWidth, kFrameHeight);
  list.AddSolid({0, 0, kFrameWidth, kFrameHeight}, Color::White(), DrawList::kWholeScreen);
  FrameBuffer frame(kFrameWidth, kFrameHeight, Rgba8{1, 2, 3, 255});
  // The area is given by its corners, not a size: 20 pixels wide and 5 high.
  SoftwareRasteriser::ExecuteWithin(list, frame, {10, 20, 30, 25});
  for (int y = 0; y < kFrameHeight; ++y) {
    for (int x = 0; x < kFrameWidth; ++x) {
      // The far edges are exclusive, so column 29 is redrawn and column 30 keeps its old colour.
      const bool inside = x >= 10 && x < 30 && y >= 20 && y < 25;
      ASSERT_EQ(frame.At(x, y), inside ? (Rgba8{255, 255, 255, 255}) : (Rgba8{1, 2, 3, 255})) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace engine
