/*
 * Runs one ShapedHoles cache through a series of clips, rectangles and shapes, and compares each
 * answer with a fresh Clip::WithShapedHole. The cuts share one mask, so the entry left by one row
 * is what the next must reuse or replace.
 */
#include "engine/render/ShapedHoles.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/testing/UiTestScene.h"

namespace engine {
namespace {

// A disc of opaque pixels in a clear square.
FrameBuffer Disc(int size) {
  FrameBuffer disc(size, size, Rgba8{255, 255, 255, 0});
  const float r = size / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Distances are taken from the pixel's centre, hence the 0.5: at size 16, pixel (0, 0) is
      // 7.5 from the middle both ways, and 112.5 is not below 64, so it stays clear.
      if ((x + 0.5f - r) * (x + 0.5f - r) + (y + 0.5f - r) * (y + 0.5f - r) < r * r) disc.Set(x, y, {255, 255, 255, 255});
    }
  }
  return disc;
}

// A kept hole is the hole the clip would cut afresh, whatever changed since it was found.
TEST(ShapedHoles, CutTheHoleTheClipWouldCutAfresh) {
  testing::UiTestScene scene;
  const Image& mask = scene.AddWith<Image>("Spot", {0, 0, 10, 10});
  const FrameBuffer disc = Disc(16);
  const FrameBuffer larger = Disc(24);
  struct Cut {
    const char* name;
    Clip clip;
    PixelRect rect;
    const FrameBuffer& shape;
  };
  const Clip screen(PixelBounds{0, 0, 200, 100});
  const Clip holed = screen.WithHole({150, 10, 20, 20});
  // The order matters, since each row is judged against the entry of the row before: "again"
  // reuses it, and the holed clip reuses it too, because existing holes are not part of what is
  // compared.
  const Cut cuts[] = {
      {"first", screen, {20.5f, 10.2f, 60, 60}, disc},
      {"again", screen, {20.5f, 10.2f, 60, 60}, disc},
      {"moved", screen, {30.5f, 12.2f, 60, 60}, disc},
      {"resized", screen, {30.5f, 12.2f, 70, 50}, disc},
      {"another shape", screen, {30.5f, 12.2f, 70, 50}, larger},
      {"a clip with a hole already", holed, {30.5f, 12.2f, 70, 50}, larger},
      {"narrower bounds", screen.Narrowed({40, 0, 40, 100}), {30.5f, 12.2f, 70, 50}, larger},
  };
  ShapedHoles holes;
  for (const Cut& cut : cuts) {
    EXPECT_EQ(holes.Cut(mask, cut.clip, cut.rect, cut.shape, cut.shape.Bounds()),
              cut.clip.WithShapedHole(cut.rect, cut.shape, cut.shape.Bounds()))
        << cut.name;
  }
  // The first Sweep only clears the mark that the cuts left; the second finds it unset and erases
  // the entry.
  holes.Sweep();
  holes.Sweep();
  EXPECT_EQ(holes.Cut(mask, screen, {20.5f, 10.2f, 60, 60}, disc, disc.Bounds()),
            screen.WithShapedHole({20.5f, 10.2f, 60, 60}, disc, disc.Bounds()))
      << "after being forgotten";
}

}  // namespace
}  // namespace engine
