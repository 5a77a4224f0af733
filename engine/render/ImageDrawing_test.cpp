/*
 * Draws small images through a draw list and the software rasteriser, then compares the pixels
 * with pictures written as text. Slice tests use a source whose nine pixels can be told apart, so
 * each output character names the source cell it came from. Fill tests use a single white pixel,
 * so only the revealed shape matters.
 */
#include "engine/render/ImageDrawing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRasteriser.h"

namespace engine {
namespace {

constexpr Rgba8 kBlack{0, 0, 0, 255};

// A 3x3 source whose nine pixels have distinct red values: each cell of a slice shows which one it took.
FrameBuffer NineCells() {
  FrameBuffer source(3, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) source.Set(x, y, {static_cast<std::uint8_t>(10 + y * 3 + x), 0, 0, 255});
  }
  return source;
}

// Rasterises what `add` puts into a list over a black target of the given size.
FrameBuffer Drawn(int width, int height, const FrameBuffer& source,
                  const std::function<void(ImageDrawing&)>& add) {
  DrawList list;
  list.Clear(width, height);
  ImageDrawing drawing(list, source, source.Bounds(), Color::White(), DrawList::kWholeScreen);
  add(drawing);
  FrameBuffer buffer;
  SoftwareRasteriser::Execute(list, buffer);
  return buffer;
}

// Turns red 10 to 18 back into the digits 0 to 8, row by row, and untouched black into a dot. The
// digits number the source cells from the top left, so 4 is the centre.
std::vector<std::string> Cells(const FrameBuffer& buffer) {
  std::vector<std::string> rows;
  for (int y = 0; y < buffer.Height(); ++y) {
    std::string row;
    for (int x = 0; x < buffer.Width(); ++x) {
      const Rgba8 p = buffer.At(x, y);
      row += p == kBlack ? '.' : static_cast<char>('0' + p.r - 10);
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(ImageDrawing, SlicedKeepsCornersAndStretchesEdgesAndCentre) {
  const FrameBuffer source = NineCells();
  // One-pixel borders cut the target at 0, 1, 5, 6 across and 0, 1, 4, 5 down, so the centre cell
  // covers 4 x 3 pixels.
  const FrameBuffer buffer = Drawn(6, 5, source, [](ImageDrawing& d) { d.Sliced({0, 0, 6, 5}, {1, 1, 1, 1}, 1, true); });
  EXPECT_EQ(Cells(buffer), (std::vector<std::string>{"011112", "344445", "344445", "344445", "677778"}));
}

TEST(ImageDrawing, SlicedBordersScaleAndShrinkWhenTheRectIsTooSmall) {
  const FrameBuffer source = NineCells();
  // Scale 2 makes each border 2 pixels. Top and bottom use up the height of 4, so the middle row
  // has no height and is skipped, while 2 columns remain between left and right.
  const FrameBuffer scaled = Drawn(6, 4, source, [](ImageDrawing& d) { d.Sliced({0, 0, 6, 4}, {1, 1, 1, 1}, 2, false); });
  EXPECT_EQ(Cells(scaled), (std::vector<std::string>{"001122", "001122", "667788", "667788"}));

  // Borders of 4 + 4 pixels do not fit in 2, so each shrinks by 2 / 8 to 1 pixel and only the four
  // corners are left.
  const FrameBuffer tiny = Drawn(2, 2, source, [](ImageDrawing& d) { d.Sliced({0, 0, 2, 2}, {1, 1, 1, 1}, 4, true); });
  EXPECT_EQ(Cells(tiny), (std::vector<std::string>{"02", "68"}));
}

// One fill and the picture it must give; `name` identifies the case when a comparison fails.
struct FillCase {
  const char* name;
  FillSpec fill;
  std::vector<std::string> expected;  // on a 4x4 target, '#' drawn
};

TEST(ImageDrawing, FilledRevealsThePartGivenByMethodOriginAndAmount) {
  // A pixel counts when its centre lies in the revealed part. For the 0.4 quarter turn about the
  // bottom left, the sweep covers 36 degrees from straight up: in the top row the centres lie at
  // about 8, 23, 35.5 and 45 degrees, giving "###.". The anticlockwise case reveals the other end
  // of the same quarter. Amounts 0 and 1 bypass the radial code: the first adds nothing, the
  // second draws the whole image.
  const std::vector<FillCase> cases = {
      {"horizontal from left", {FillMethod::Horizontal, 0, 0.5f, true}, {"##..", "##..", "##..", "##.."}},
      {"horizontal from right", {FillMethod::Horizontal, 1, 0.25f, true}, {"...#", "...#", "...#", "...#"}},
      {"vertical from bottom", {FillMethod::Vertical, 0, 0.25f, true}, {"....", "....", "....", "####"}},
      {"vertical from top", {FillMethod::Vertical, 1, 0.5f, true}, {"####", "####", "....", "...."}},
      {"radial quarter clockwise from top", {FillMethod::Radial360, 2, 0.25f, true}, {"..##", "..##", "....", "...."}},
      {"radial quarter anticlockwise from top", {FillMethod::Radial360, 2, 0.25f, false}, {"##..", "##..", "....", "...."}},
      {"radial half clockwise from bottom", {FillMethod::Radial360, 0, 0.5f, true}, {"##..", "##..", "##..", "##.."}},
      {"radial 90 clockwise about bottom-left", {FillMethod::Radial90, 0, 0.4f, true}, {"###.", "##..", "#...", "...."}},
      {"radial 90 anticlockwise about bottom-left", {FillMethod::Radial90, 0, 0.4f, false}, {"....", "...#", "..##", ".###"}},
      {"radial 180 half clockwise about bottom", {FillMethod::Radial180, 0, 0.5f, true}, {"##..", "##..", "##..", "##.."}},
      {"radial 180 half clockwise about top", {FillMethod::Radial180, 2, 0.5f, true}, {"..##", "..##", "..##", "..##"}},
      {"empty", {FillMethod::Radial360, 0, 0, true}, {"....", "....", "....", "...."}},
      {"full", {FillMethod::Radial360, 3, 1, true}, {"####", "####", "####", "####"}},
  };
  // Stretched over the whole target, one opaque white pixel leaves no black where the fill draws,
  // so any black pixel is one it left out.
  const FrameBuffer source(1, 1, {255, 255, 255, 255});
  for (const FillCase& c : cases) {
    const FrameBuffer buffer = Drawn(4, 4, source, [&](ImageDrawing& d) { d.Filled({0, 0, 4, 4}, c.fill); });
    std::vector<std::string> drawn;
    for (int y = 0; y < 4; ++y) {
      std::string row;
      for (int x = 0; x < 4; ++x) row += buffer.At(x, y) == kBlack ? '.' : '#';
      drawn.push_back(row);
    }
    EXPECT_EQ(drawn, c.expected) << c.name;
  }
}

}  // namespace
}  // namespace engine
