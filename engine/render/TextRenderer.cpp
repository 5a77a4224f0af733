#include "engine/render/TextRenderer.h"

#include <cmath>

namespace engine {

void TextRenderer::Draw(FrameBuffer& target, const std::vector<StyledRun>& runs, const PixelRect& box,
                        const TextBlockStyle& style, const Color& tint, const Clip& clip) {
  if (tint.a <= 0) return;
  const TextLayout layout = LayOutText(runs, style, box.width, box.height, fonts_);
  for (const TextLayout::Segment& segment : layout.segments) {
    const StyledRun& run = runs[segment.run];
    const FrameBuffer& bitmap = Bitmap(segment.text, run.size, run.bold);
    if (bitmap.Width() == 0) continue;
    // Whole pixels keep glyphs crisp: the bitmap is drawn 1:1.
    const PixelRect at{std::round(box.x + segment.x), std::round(box.y + segment.y), static_cast<float>(bitmap.Width()),
                       static_cast<float>(bitmap.Height())};
    target.DrawImage(bitmap, bitmap.Bounds(), at, run.color * tint, clip);
  }
}

Vector2 TextRenderer::Measure(const std::vector<StyledRun>& runs, const TextBlockStyle& style, float maxWidth) {
  TextBlockStyle measured = style;
  measured.wrap = style.wrap && maxWidth > 0;
  const TextLayout layout = LayOutText(runs, measured, maxWidth, 0, fonts_);
  return {layout.width, layout.height};
}

const FrameBuffer& TextRenderer::Bitmap(const std::string& text, int size, bool bold) {
  std::string key = std::to_string(size) + (bold ? "b|" : "r|") + text;
  if (auto it = bitmaps_.find(key); it != bitmaps_.end()) return it->second;
  if (bitmaps_.size() >= kMaxCachedBitmaps) bitmaps_.clear();  // texts that changed a lot: start afresh
  return bitmaps_.emplace(std::move(key), fonts_.Render(text, size, bold)).first->second;
}

}  // namespace engine
