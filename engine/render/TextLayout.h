#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/FontLibrary.h"

namespace engine {

// A stretch of text in one style; sizes in screen pixels.
struct StyledRun {
  std::string text;
  Color color = Color::White();
  bool bold = false;
  int size = 32;
};

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextBlockStyle {
  HorizontalAlignment horizontal = HorizontalAlignment::Left;
  VerticalAlignment vertical = VerticalAlignment::Top;
  bool wrap = true;
  float lineSpacing = 1;
};

// Text set into lines: each segment is a piece of one run on one line, placed relative to the block's
// top left corner.
struct TextLayout {
  struct Segment {
    std::size_t run;
    std::string text;
    float x;
    float y;  // top of the segment's own face
  };
  std::vector<Segment> segments;
  float width = 0;   // of the widest line
  float height = 0;  // of all lines
};

// Breaks runs into lines at spaces (wrapping when a width is given and wrapping is on) and at '\n', and
// aligns the lines within `boxWidth` x `boxHeight`. A word wider than the box keeps its own line.
TextLayout LayOutText(const std::vector<StyledRun>& runs, const TextBlockStyle& style, float boxWidth,
                      float boxHeight, FontMetrics& metrics);

}  // namespace engine
