#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/TextLayout.h"

namespace engine {

// Lays out and draws styled text, keeping the rendered bitmaps of the strings it drew (text rarely changes
// between frames). Main thread only.
class TextRenderer {
 public:
  explicit TextRenderer(FontLibrary& fonts) : fonts_(fonts) {}

  FontLibrary& Fonts() { return fonts_; }
  // Each run in its colour times `tint`, laid out inside `box`.
  void Draw(FrameBuffer& target, const std::vector<StyledRun>& runs, const PixelRect& box, const TextBlockStyle& style,
            const Color& tint, const Clip& clip);
  // The size the text takes when wrapped to `maxWidth` (no wrapping when maxWidth <= 0).
  Vector2 Measure(const std::vector<StyledRun>& runs, const TextBlockStyle& style, float maxWidth);

  std::size_t CachedBitmaps() const { return bitmaps_.size(); }

 private:
  const FrameBuffer& Bitmap(const std::string& text, int size, bool bold);

  static constexpr std::size_t kMaxCachedBitmaps = 2048;

  FontLibrary& fonts_;
  std::unordered_map<std::string, FrameBuffer> bitmaps_;
};

}  // namespace engine
