#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/TextLayout.h"

namespace engine {

// A rendered piece of text (white, drawn tinted by `color`) at `at` from the top left corner of its box.
struct TextPiece {
  std::shared_ptr<const FrameBuffer> bitmap;
  Vector2 at;
  Color color;
};

// Lays out and draws styled text, keeping the rendered bitmaps of the strings it drew (text rarely changes
// between frames). Main thread only.
class TextRenderer {
 public:
  explicit TextRenderer(FontLibrary& fonts) : fonts_(fonts) {}

  FontLibrary& Fonts() { return fonts_; }
  // The runs laid out inside a box of `size`, into `pieces` (cleared first); empty strings are left out.
  void Lay(const std::vector<StyledRun>& runs, Vector2 size, const TextBlockStyle& style, std::vector<TextPiece>& pieces);
  // Each run in its colour times `tint`, laid out inside `box`.
  void Draw(FrameBuffer& target, const std::vector<StyledRun>& runs, const PixelRect& box, const TextBlockStyle& style,
            const Color& tint, const Clip& clip);
  // The size the text takes when wrapped to `maxWidth` (no wrapping when maxWidth <= 0).
  Vector2 Measure(const std::vector<StyledRun>& runs, const TextBlockStyle& style, float maxWidth);

  std::size_t CachedBitmaps() const { return bitmaps_.size(); }

  // Whole pixels keep glyphs crisp: a piece is drawn 1:1 at the rounded position.
  static PixelRect PlacedIn(const TextPiece& piece, const PixelRect& box);

 private:
  std::shared_ptr<const FrameBuffer> Bitmap(const std::string& text, int size, bool bold);

  static constexpr std::size_t kMaxCachedBitmaps = 2048;

  FontLibrary& fonts_;
  std::unordered_map<std::string, std::shared_ptr<const FrameBuffer>> bitmaps_;
};

}  // namespace engine
