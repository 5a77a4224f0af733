/*
 * Turns laid-out text into bitmaps and draws them tinted. Draw goes through Lay, which asks
 * LayOutText for the segments and Bitmap for the picture of each; Measure stops after the layout
 * and renders nothing. The cache behind Bitmap is shared by all calls to Lay and holds one entry
 * for each size, weight and string.
 */
#include "engine/render/TextRenderer.h"

#include <cmath>

namespace engine {

void TextRenderer::Lay(const std::vector<StyledRun>& runs, Vector2 size, const TextBlockStyle& style,
                       std::vector<TextPiece>& pieces) {
  pieces.clear();
  const TextLayout layout = LayOutText(runs, style, size.x, size.y, fonts_);
  for (const TextLayout::Segment& segment : layout.segments) {
    const StyledRun& run = runs[segment.run];
    std::shared_ptr<const FrameBuffer> bitmap = Bitmap(segment.text, run.size, run.bold);
    if (bitmap->Width() == 0) continue;
    pieces.push_back({std::move(bitmap), {segment.x, segment.y}, run.color});
  }
}

PixelRect TextRenderer::PlacedIn(const TextPiece& piece, const PixelRect& box) {
  // The sum is rounded, not its parts: 10.4 + 0.3 gives 11, where rounding each first would give
  // 10.
  return {std::round(box.x + piece.at.x), std::round(box.y + piece.at.y), static_cast<float>(piece.bitmap->Width()),
          static_cast<float>(piece.bitmap->Height())};
}

void TextRenderer::Draw(FrameBuffer& target, const std::vector<StyledRun>& runs, const PixelRect& box,
                        const TextBlockStyle& style, const Color& tint, const Clip& clip) {
  if (tint.a <= 0) return;
  std::vector<TextPiece> pieces;
  Lay(runs, {box.width, box.height}, style, pieces);
  for (const TextPiece& piece : pieces) {
    target.DrawImage(*piece.bitmap, piece.bitmap->Bounds(), PlacedIn(piece, box), piece.color * tint, clip);
  }
}

Vector2 TextRenderer::Measure(const std::vector<StyledRun>& runs, const TextBlockStyle& style, float maxWidth) {
  TextBlockStyle measured = style;
  measured.wrap = style.wrap && maxWidth > 0;
  // The box height only moves lines up or down, so 0 does for measuring.
  const TextLayout layout = LayOutText(runs, measured, maxWidth, 0, fonts_);
  return {layout.width, layout.height};
}

std::shared_ptr<const FrameBuffer> TextRenderer::Bitmap(const std::string& text, int size, bool bold) {
  // Colour is left out of the key since it is applied when drawing. The text comes last, so
  // nothing in it can be taken for the size or weight, as in "30b|Red ".
  std::string key = std::to_string(size) + (bold ? "b|" : "r|") + text;
  if (auto it = bitmaps_.find(key); it != bitmaps_.end()) return it->second;
  // Texts that changed a lot: start afresh (what is still drawn holds its own bitmaps).
  if (bitmaps_.size() >= kMaxCachedBitmaps) bitmaps_.clear();
  auto bitmap = std::make_shared<const FrameBuffer>(fonts_.Render(text, size, bold));
  bitmaps_.emplace(std::move(key), bitmap);
  return bitmap;
}

}  // namespace engine
