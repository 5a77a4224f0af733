#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Clip.h"
#include "engine/render/Rect.h"

namespace engine {

struct Rgba8 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static Rgba8 From(const Color& color);
  constexpr bool operator==(const Rgba8&) const = default;
};

// An RGBA8 image, rows top to bottom, with straight (not premultiplied) alpha. It is both the screen the
// renderers draw into and the pixels of sprites and rendered text that they draw from.
class FrameBuffer {
 public:
  FrameBuffer() = default;
  FrameBuffer(int width, int height, Rgba8 fill = {});
  FrameBuffer(const FrameBuffer& other);
  FrameBuffer& operator=(const FrameBuffer& other);
  FrameBuffer(FrameBuffer&& other) noexcept;
  FrameBuffer& operator=(FrameBuffer&& other) noexcept;
  ~FrameBuffer() = default;

  // Unique to these pixels (a copy gets its own, a move takes it along): caches of uploaded textures key
  // on it, so a buffer must not change once it has been drawn from.
  std::uint64_t Id() const { return id_; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  PixelBounds Bounds() const { return {0, 0, width_, height_}; }
  Clip WholeClip() const { return Clip(Bounds()); }

  Rgba8 At(int x, int y) const;
  void Set(int x, int y, Rgba8 pixel);
  const std::uint8_t* Data() const { return pixels_.data(); }
  std::uint8_t* Data() { return pixels_.data(); }
  std::uint8_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_ * 4; }
  const std::uint8_t* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_ * 4; }

  void Clear(const Color& color);
  // Sets the pixels of `area` to `color` (not blended).
  void Clear(const Color& color, const PixelBounds& area);
  // Blends `color` over the pixels whose centres lie in `rect`.
  void FillRect(const PixelRect& rect, const Color& color, const Clip& clip);
  // Draws the `region` of `source` stretched over `dest`, each source pixel multiplied by `tint`.
  // Magnified images are sampled bilinearly, others by the nearest pixel.
  void DrawImage(const FrameBuffer& source, const PixelBounds& region, const PixelRect& dest, const Color& tint,
                 const Clip& clip);
  // The same, drawing only the pixels whose centre (x + 0.5, y + 0.5) passes `covers` (for radial fills).
  template <class Covers>
  void DrawImageWhere(const FrameBuffer& source, const PixelBounds& region, const PixelRect& dest,
                      const Color& tint, const Clip& clip, Covers&& covers);

  // Blends a straight-alpha colour over one pixel; alpha already includes any tint.
  static inline void Blend(std::uint8_t* pixel, int r, int g, int b, int alpha);

 private:
  struct Sampling;
  Sampling SamplingFor(const FrameBuffer& source, const PixelBounds& region, const PixelRect& dest,
                       const Color& tint) const;
  void DrawSpan(const Sampling& sampling, int y, int x0, int x1);
  void DrawBilinearSpan(const Sampling& sampling, int y, int x0, int x1);
  void DrawPixel(const Sampling& sampling, int x, int y);
  // Blends one sample (straight-alpha RGBA, 0..255) tinted over the pixel at (x, y).
  void BlendTinted(const Sampling& sampling, int x, int y, const int (&rgba)[4]);

  static std::uint64_t NextId();

  std::uint64_t id_ = NextId();
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

struct FrameBuffer::Sampling {
  const FrameBuffer* source;
  PixelBounds region;
  PixelRect dest;
  float scaleX;  // source pixels per destination pixel
  float scaleY;
  bool bilinear;
  int tint[4];  // 0..256
  // The source column of the first destination column the image covers, in 16.16 fixed point, and its step
  // per column: a span starts from it wherever a clip cuts the row, so that each pixel samples the same
  // source pixel however the image is clipped.
  int firstX;
  std::int64_t firstU;
  std::int64_t stepU;
};

// x / 255 rounded, exact for 0 <= x <= 255 * 255.
constexpr int Div255(int x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

inline void FrameBuffer::Blend(std::uint8_t* pixel, int r, int g, int b, int alpha) {
  if (alpha <= 0) return;
  const int dstAlpha = pixel[3];
  if (alpha >= 255 || dstAlpha == 0) {
    pixel[0] = static_cast<std::uint8_t>(r);
    pixel[1] = static_cast<std::uint8_t>(g);
    pixel[2] = static_cast<std::uint8_t>(b);
    pixel[3] = static_cast<std::uint8_t>(std::min(alpha, 255));
    return;
  }
  if (dstAlpha == 255) {
    const int keep = 255 - alpha;
    pixel[0] = static_cast<std::uint8_t>(Div255(r * alpha + pixel[0] * keep));
    pixel[1] = static_cast<std::uint8_t>(Div255(g * alpha + pixel[1] * keep));
    pixel[2] = static_cast<std::uint8_t>(Div255(b * alpha + pixel[2] * keep));
    return;
  }
  // Over a translucent pixel: weigh the destination by what shows through the source.
  const int below = Div255(dstAlpha * (255 - alpha));
  const int outAlpha = alpha + below;
  pixel[0] = static_cast<std::uint8_t>((r * alpha + pixel[0] * below) / outAlpha);
  pixel[1] = static_cast<std::uint8_t>((g * alpha + pixel[1] * below) / outAlpha);
  pixel[2] = static_cast<std::uint8_t>((b * alpha + pixel[2] * below) / outAlpha);
  pixel[3] = static_cast<std::uint8_t>(outAlpha);
}

template <class Covers>
void FrameBuffer::DrawImageWhere(const FrameBuffer& source, const PixelBounds& region, const PixelRect& dest,
                                 const Color& tint, const Clip& clip, Covers&& covers) {
  if (region.Empty() || dest.width <= 0 || dest.height <= 0) return;
  const Sampling sampling = SamplingFor(source, region, dest, tint);
  clip.ForEachSpan(PixelBounds::Covering(dest).Intersect(Bounds()), [&](int y, int x0, int x1) {
    for (int x = x0; x < x1; ++x) {
      if (covers(x + 0.5f, y + 0.5f)) DrawPixel(sampling, x, y);
    }
  });
}

}  // namespace engine
