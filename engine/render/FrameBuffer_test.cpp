#include "engine/render/FrameBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};

TEST(FrameBuffer, BlendsStraightAlphaOverOpaqueAndTranslucentPixels) {
  FrameBuffer buffer(3, 1, kBlack);
  buffer.Set(1, 0, {0, 0, 255, 128});
  buffer.Set(2, 0, {0, 0, 0, 0});
  buffer.FillRect({0, 0, 3, 1}, Color{1, 1, 1, 0.5f}, buffer.WholeClip());
  EXPECT_EQ(buffer.At(0, 0), (Rgba8{128, 128, 128, 255}));
  // Half white over half blue: more white than blue shows, and coverage grows to 3/4.
  const Rgba8 mixed = buffer.At(1, 0);
  EXPECT_NEAR(mixed.a, 192, 1);
  EXPECT_NEAR(mixed.r, 170, 1);
  EXPECT_NEAR(mixed.b, 255, 1);
  EXPECT_EQ(buffer.At(2, 0), (Rgba8{255, 255, 255, 128}));
}

TEST(FrameBuffer, FillCoversPixelCentresInsideTheRectOnly) {
  FrameBuffer buffer(6, 6, kBlack);
  buffer.FillRect({1.4f, 1.6f, 2.2f, 2.0f}, Color{1, 0, 0, 1}, buffer.WholeClip());
  // Centres 1.5 .. 3.5 horizontally (1.4 .. 3.6), 2.5 .. 3.5 vertically (1.6 .. 3.6).
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      const bool inside = x >= 1 && x <= 3 && y >= 2 && y <= 3;
      EXPECT_EQ(buffer.At(x, y), inside ? kRed : kBlack) << x << "," << y;
    }
  }
}

TEST(FrameBuffer, ClipBoundsAndHolesLimitEveryPrimitive) {
  FrameBuffer source(1, 1, kRed);
  FrameBuffer buffer(8, 3, kBlack);
  const Clip clip = buffer.WholeClip().Narrowed({1, 0, 6, 3}).WithHole({3, 1, 2, 1});
  buffer.DrawImage(source, source.Bounds(), {-10, -10, 100, 100}, Color::White(), clip);
  const char* expected[] = {".RRRRRR.", ".RR..RR.", ".RRRRRR."};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(buffer.At(x, y), expected[y][x] == 'R' ? kRed : kBlack) << x << "," << y;
    }
  }
}

TEST(FrameBuffer, AShapedHoleFollowsTheOpaquePixelsOfItsShape) {
  // A 2 x 2 shape with one opaque and one half-transparent corner, stretched over 4 x 4 pixels.
  FrameBuffer shape(2, 2, Rgba8{255, 255, 255, 0});
  shape.Set(0, 0, Rgba8{255, 255, 255, 255});
  shape.Set(1, 1, Rgba8{255, 255, 255, 100});
  FrameBuffer source(1, 1, kRed);
  FrameBuffer buffer(6, 5, kBlack);
  const Clip clip = buffer.WholeClip().WithShapedHole({1, 1, 4, 4}, shape, shape.Bounds());
  EXPECT_EQ(clip.Holes(), (std::vector<PixelBounds>{{1, 1, 3, 3}})) << "equal runs of rows make one hole";
  buffer.DrawImage(source, source.Bounds(), {0, 0, 6, 5}, Color::White(), clip);
  const char* expected[] = {"RRRRRR", "R..RRR", "R..RRR", "RRRRRR", "RRRRRR"};
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 6; ++x) {
      EXPECT_EQ(buffer.At(x, y), expected[y][x] == 'R' ? kRed : kBlack) << x << "," << y;
    }
  }
}

TEST(FrameBuffer, DrawImageScalesRegionAndTints) {
  FrameBuffer source(4, 1);
  source.Set(0, 0, {255, 255, 255, 255});
  source.Set(1, 0, {255, 255, 255, 255});
  source.Set(2, 0, {0, 255, 0, 255});
  source.Set(3, 0, {0, 0, 255, 255});
  FrameBuffer buffer(4, 2, kBlack);
  // Region [1, 3) stretched 2x horizontally and 2x vertically, tinted half red.
  buffer.DrawImage(source, {1, 0, 3, 1}, {0, 0, 4, 2}, Color{1, 0.5f, 1, 1}, buffer.WholeClip());
  EXPECT_NEAR(buffer.At(0, 0).g, 128, 1);
  EXPECT_EQ(buffer.At(0, 0).r, 255);
  EXPECT_EQ(buffer.At(3, 1).r, 0);
  EXPECT_NEAR(buffer.At(3, 1).g, 128, 1);
  EXPECT_EQ(buffer.At(3, 1).b, 0);
}

// Magnified images sample a span at a time; pixels drawn one by one (radial fills) sample alike.
TEST(FrameBuffer, MagnifiedSpansSampleAsSinglePixelsDo) {
  FrameBuffer source(5, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      const bool clear = (x + y) % 3 == 0;
      source.Set(x, y, {static_cast<std::uint8_t>(x * 60), static_cast<std::uint8_t>(y * 80), 200,
                        static_cast<std::uint8_t>(clear ? 0 : 255)});
    }
  }
  const PixelRect dest{3.3f, 2.6f, 61.7f, 37.1f};
  FrameBuffer spans(70, 45, kBlack);
  spans.DrawImage(source, {1, 0, 5, 4}, dest, Color{1, 0.8f, 1, 0.9f}, spans.WholeClip());
  FrameBuffer pixels(70, 45, kBlack);
  pixels.DrawImageWhere(source, {1, 0, 5, 4}, dest, Color{1, 0.8f, 1, 0.9f}, pixels.WholeClip(),
                        [](float, float) { return true; });
  int drawn = 0;
  for (int y = 0; y < 45; ++y) {
    for (int x = 0; x < 70; ++x) {
      const Rgba8 a = spans.At(x, y);
      const Rgba8 b = pixels.At(x, y);
      drawn += a == kBlack ? 0 : 1;
      // The span steps its column in fixed point: a weight may round one 256th the other way.
      ASSERT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 2) << x << ", " << y;
    }
  }
  EXPECT_GT(drawn, 61 * 37 / 2);
}

// Wherever a clip cuts an image's rows, each pixel samples what it samples uncut: a part of the frame drawn
// again (the window redraws only what changed) shows no seam against the rest. Neighbouring source columns
// differ wholly, so one sample taken a column or a weight off shows.
TEST(FrameBuffer, AnImageCutByAClipSamplesEachPixelAsUncut) {
  constexpr int kWide = 1000;
  auto stripes = [](int width) {
    FrameBuffer image(width, 1);
    for (int x = 0; x < width; ++x) image.Set(x, 0, x % 2 == 0 ? Rgba8{255, 255, 255, 255} : kBlack);
    return image;
  };
  const FrameBuffer few = stripes(7);
  const FrameBuffer many = stripes(1999);
  struct Case {
    const char* name;
    const FrameBuffer& source;
    PixelRect dest;
  };
  for (const Case& c : {Case{"magnified", few, {-3.3f, 0, 997.7f, 1}}, Case{"shrunk", many, {-1.6f, 0, 713.3f, 1}}}) {
    FrameBuffer whole(kWide, 1, kBlack);
    whole.DrawImage(c.source, c.source.Bounds(), c.dest, Color::White(), whole.WholeClip());
    int differing = 0;
    for (int from = 1; from < kWide; from += 3) {
      FrameBuffer part(kWide, 1, kBlack);
      part.DrawImage(c.source, c.source.Bounds(), c.dest, Color::White(), part.WholeClip().Within({from, 0, kWide, 1}));
      for (int x = from; x < kWide; ++x) differing += part.At(x, 0) == whole.At(x, 0) ? 0 : 1;
    }
    EXPECT_EQ(differing, 0) << c.name;
  }
}

TEST(FrameBuffer, TransparentTintDrawsNothing) {
  FrameBuffer source(2, 2, kRed);
  FrameBuffer buffer(2, 2, kBlack);
  buffer.DrawImage(source, source.Bounds(), {0, 0, 2, 2}, Color::White().WithAlpha(0), buffer.WholeClip());
  EXPECT_EQ(buffer.At(1, 1), kBlack);
}

}  // namespace
}  // namespace engine
