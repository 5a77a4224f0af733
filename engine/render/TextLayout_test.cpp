/*
 * Checks LayOutText with made-up metrics whose widths and heights can be worked out by hand, so no
 * font is loaded. The cases cover wrapping and line breaks, alignment in a box, a shared baseline
 * for mixed sizes, and the height of empty text.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Every character is `size / 2` wide; bold ones one pixel wider. Ascent 0.8 of size, line 1.2.
class FixedMetrics : public FontMetrics {
 public:
  int Width(std::string_view text, int size, bool bold) override {
    return static_cast<int>(text.size()) * (size / 2 + (bold ? 1 : 0));
  }
  int Ascent(int size, bool) override { return size * 8 / 10; }
  int LineHeight(int size, bool) override { return size * 12 / 10; }
};

// Joins segments into lines by their y, so it suits only text of one size: mixed sizes on one line
// have different tops and would count as separate lines.
std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> lines;
  float lastY = -1;
  for (const auto& segment : layout.segments) {
    if (lines.empty() || segment.y != lastY) lines.emplace_back();
    lines.back() += segment.text;
    lastY = segment.y;
  }
  return lines;
}

TEST(TextLayout, WrapsAtSpacesWithinTheWidthAndBreaksAtNewlines) {
  FixedMetrics metrics;
  const std::vector<StyledRun> runs = {{"one two three\nfour", Color::White(), false, 10}};
  // 5 px a character: "one two" is 35 px, "one two three" 65 px.
  const TextLayout layout = LayOutText(runs, {}, 40, 100, metrics);
  // The space after "two" stays in the segment's text but not in the width, hence 35 and not 40.
  // Three 12 px lines make 36.
  EXPECT_EQ(Lines(layout), (std::vector<std::string>{"one two ", "three", "four"}));
  EXPECT_EQ(layout.width, 35);
  EXPECT_EQ(layout.height, 36);

  TextBlockStyle noWrap;
  noWrap.wrap = false;
  EXPECT_EQ(Lines(LayOutText(runs, noWrap, 40, 100, metrics)), (std::vector<std::string>{"one two three", "four"}));
}

TEST(TextLayout, AlignsLinesInsideTheBox) {
  FixedMetrics metrics;
  const std::vector<StyledRun> runs = {{"ab", Color::White(), false, 10}};
  TextBlockStyle style;
  style.horizontal = HorizontalAlignment::Center;
  style.vertical = VerticalAlignment::Bottom;
  const TextLayout layout = LayOutText(runs, style, 100, 50, metrics);
  ASSERT_EQ(layout.segments.size(), 1u);
  // The line is 10 x 12 px: (100 - 10) / 2 = 45 across and 50 - 12 = 38 down.
  EXPECT_EQ(layout.segments[0].x, 45);
  EXPECT_EQ(layout.segments[0].y, 38);
  style.horizontal = HorizontalAlignment::Right;
  style.vertical = VerticalAlignment::Middle;
  EXPECT_EQ(LayOutText(runs, style, 100, 50, metrics).segments[0].x, 90);
  EXPECT_EQ(LayOutText(runs, style, 100, 50, metrics).segments[0].y, 19);
}

TEST(TextLayout, RunsOfDifferentSizesShareABaseline) {
  FixedMetrics metrics;
  const std::vector<StyledRun> runs = {{"big ", Color::White(), true, 20}, {"small", Color{1, 0, 0, 1}, false, 10}};
  // A 0 x 0 box turns wrapping off and leaves left and top aligned text at the origin.
  const TextLayout layout = LayOutText(runs, {}, 0, 0, metrics);
  ASSERT_EQ(layout.segments.size(), 2u);
  EXPECT_EQ(layout.segments[0].y, 0);
  EXPECT_EQ(layout.segments[1].y, 8);  // ascent 16 vs 8
  EXPECT_EQ(layout.segments[1].x, 44);  // 4 bold characters of 11 px
  EXPECT_EQ(layout.segments[1].run, 1u);
  EXPECT_EQ(layout.height, 24);
}

TEST(TextLayout, EmptyTextIsOneLineHigh) {
  FixedMetrics metrics;
  // The empty run yields no pieces, so the height comes from its style: 10 * 12 / 10 = 12.
  const TextLayout layout = LayOutText({{"", Color::White(), false, 10}}, {}, 100, 0, metrics);
  EXPECT_TRUE(layout.segments.empty());
  EXPECT_EQ(layout.height, 12);
}

}  // namespace
}  // namespace engine
