/*
 * Draws in software into RGBA8 pixels: plain fills, and images stretched, tinted and blended
 * inside a clip. DrawImage has SamplingFor work out the mapping once, the clip cuts the
 * destination into row spans, and DrawSpan or DrawBilinearSpan walks each span and blends the
 * samples. DrawPixel takes one pixel from the same mapping, for drawing that tests pixels one by
 * one. Copies get a new id and moves carry theirs along, but writing pixels leaves the id as it
 * was. At, Set and Row do not check their coordinates.
 */
#include "engine/render/FrameBuffer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {
namespace {

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }
// Full strength is 256, not 255, so that a shift by 8 leaves a channel unchanged: 200 * 256 >> 8
// is 200, while 200 * 255 >> 8 would be 199.
int ToFactor(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 256)); }

// Mixes four neighbouring source pixels (a b over c d) by the weights `wu` across and `wv` down (0..256)
// into `rgba`; false when all four are transparent.
bool Bilinear(const std::uint8_t* a, const std::uint8_t* b, const std::uint8_t* c, const std::uint8_t* d, int wu, int wv,
              int (&rgba)[4]) {
  // The four weights sum to 65536. With wu 64 and wv 128 they are 24576, 8192, 24576 and 8192.
  const int ua = (256 - wu) * (256 - wv);
  const int ub = wu * (256 - wv);
  const int uc = (256 - wu) * wv;
  const int ud = wu * wv;
  // The AND is 255 only when each alpha is 255.
  if ((a[3] & b[3] & c[3] & d[3]) == 255) {
    // All four opaque: the weights sum to 65536, so a shift divides (the same result as weighing by alpha).
    for (int i = 0; i < 3; ++i) rgba[i] = (a[i] * ua + b[i] * ub + c[i] * uc + d[i] * ud) >> 16;
    rgba[3] = 255;
    return true;
  }
  // Weigh colours by alpha so transparent neighbours do not darken edges.
  const int wa = ua * a[3];
  const int wb = ub * b[3];
  const int wc = uc * c[3];
  const int wd = ud * d[3];
  const int total = wa + wb + wc + wd;
  // Also keeps the division below from dividing by zero.
  if (total == 0) return false;
  for (int i = 0; i < 3; ++i) {
    // The total can reach 65536 * 255, which fits an int, but times a colour of 255 it does not,
    // hence 64 bits. An opaque red pixel mixed evenly with a transparent one stays at red 255,
    // with alpha 127.
    rgba[i] = static_cast<int>((static_cast<std::int64_t>(a[i]) * wa + static_cast<std::int64_t>(b[i]) * wb +
                                static_cast<std::int64_t>(c[i]) * wc + static_cast<std::int64_t>(d[i]) * wd) /
                               total);
  }
  rgba[3] = total >> 16;
  return true;
}

}  // namespace

Rgba8 Rgba8::From(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

// Negative sizes become 0. The pixel count uses width_ and height_, so they must stay declared
// before pixels_.
FrameBuffer::FrameBuffer(int width, int height, Rgba8 fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(static_cast<std::size_t>(width_) * height_ * 4) {
  for (std::size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = fill.r;
    pixels_[i + 1] = fill.g;
    pixels_[i + 2] = fill.b;
    pixels_[i + 3] = fill.a;
  }
}

FrameBuffer::FrameBuffer(const FrameBuffer& other)
    : id_(NextId()), width_(other.width_), height_(other.height_), pixels_(other.pixels_) {}

FrameBuffer& FrameBuffer::operator=(const FrameBuffer& other) {
  // Self-assignment keeps the id, since the pixels stay the same.
  if (this == &other) return *this;
  id_ = NextId();
  width_ = other.width_;
  height_ = other.height_;
  pixels_ = other.pixels_;
  return *this;
}

// The emptied buffer gets a fresh id, because its old one now belongs to the pixels that moved
// away.
FrameBuffer::FrameBuffer(FrameBuffer&& other) noexcept
    : id_(std::exchange(other.id_, NextId())),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      pixels_(std::move(other.pixels_)) {}

FrameBuffer& FrameBuffer::operator=(FrameBuffer&& other) noexcept {
  if (this == &other) return *this;
  id_ = std::exchange(other.id_, NextId());
  width_ = std::exchange(other.width_, 0);
  height_ = std::exchange(other.height_, 0);
  pixels_ = std::move(other.pixels_);
  // A moved-from vector is only promised to be valid, so it is emptied to agree with the 0 by 0
  // size.
  other.pixels_.clear();
  return *this;
}

std::uint64_t FrameBuffer::NextId() {
  static std::atomic<std::uint64_t> next{1};
  // Relaxed order is enough: ids need to be unique, not to order other memory.
  return next.fetch_add(1, std::memory_order_relaxed);
}

Rgba8 FrameBuffer::At(int x, int y) const {
  const std::uint8_t* p = Row(y) + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

void FrameBuffer::Set(int x, int y, Rgba8 pixel) {
  std::uint8_t* p = Row(y) + x * 4;
  p[0] = pixel.r;
  p[1] = pixel.g;
  p[2] = pixel.b;
  p[3] = pixel.a;
}

void FrameBuffer::Clear(const Color& color) {
  const Rgba8 fill = Rgba8::From(color);
  if (pixels_.empty()) return;
  std::memcpy(pixels_.data(), &fill, 4);
  // Double the filled prefix until the buffer is full.
  for (std::size_t filled = 4; filled < pixels_.size(); filled *= 2) {
    // The last copy is cut to what is left: a 3 by 3 image has 36 bytes, so the prefix grows 4, 8,
    // 16, 32 and then 4 bytes remain.
    std::memcpy(pixels_.data() + filled, pixels_.data(), std::min(filled, pixels_.size() - filled));
  }
}

void FrameBuffer::Clear(const Color& color, const PixelBounds& area) {
  const PixelBounds box = area.Intersect(Bounds());
  if (box.Empty()) return;
  const Rgba8 fill = Rgba8::From(color);
  for (int y = box.y0; y < box.y1; ++y) {
    std::uint8_t* p = Row(y) + box.x0 * 4;
    for (int x = box.x0; x < box.x1; ++x, p += 4) std::memcpy(p, &fill, 4);
  }
}

void FrameBuffer::FillRect(const PixelRect& rect, const Color& color, const Clip& clip) {
  const Rgba8 c = Rgba8::From(color);
  if (c.a == 0) return;
  // The clip knows nothing of this buffer's size, so intersecting with Bounds() is what keeps the
  // writes inside it.
  clip.ForEachSpan(PixelBounds::Covering(rect).Intersect(Bounds()), [&](int y, int x0, int x1) {
    std::uint8_t* p = Row(y) + x0 * 4;
    for (int x = x0; x < x1; ++x, p += 4) Blend(p, c.r, c.g, c.b, c.a);
  });
}

FrameBuffer::Sampling FrameBuffer::SamplingFor(const FrameBuffer& source, const PixelBounds& region,
                                               const PixelRect& dest, const Color& tint) const {
  Sampling s{&source, region.Intersect(source.Bounds()), dest, 0, 0, false,
             {ToFactor(tint.r), ToFactor(tint.g), ToFactor(tint.b), ToFactor(tint.a)}, 0, 0, 0};
  // Divides by the destination size, so callers reject empty destinations first.
  s.scaleX = region.Width() / dest.width;
  s.scaleY = region.Height() / dest.height;
  // Either axis enlarged by more than a third turns smoothing on: 10 source pixels over 16 give
  // 0.625 and are smoothed, over 12 they give 0.83 and are not.
  s.bilinear = s.scaleX < 0.75f || s.scaleY < 0.75f;
  s.firstX = PixelBounds::Covering(dest).x0;
  // Nearest samples the pixel the centre falls in; bilinear weighs the two centres either side of it.
  const float firstU = (s.firstX + 0.5f - dest.x) * s.scaleX + s.region.x0;
  // Floored because the value can be negative. For a region and destination both starting at 0
  // with scale 0.25, the first centre is 0.125 - 0.5 = -0.375, stored as -24576.
  s.firstU = s.bilinear ? static_cast<std::int64_t>(std::floor((firstU - 0.5f) * 65536.0f))
                        : static_cast<std::int64_t>(firstU * 65536.0f);
  s.stepU = static_cast<std::int64_t>(s.scaleX * 65536.0f);
  return s;
}

void FrameBuffer::DrawImage(const FrameBuffer& source, const PixelBounds& region, const PixelRect& dest,
                            const Color& tint, const Clip& clip) {
  // An empty region would leave the samplers no valid range to clamp to.
  if (region.Intersect(source.Bounds()).Empty() || dest.width <= 0 || dest.height <= 0) return;
  const Sampling sampling = SamplingFor(source, region, dest, tint);
  if (sampling.tint[3] == 0) return;
  clip.ForEachSpan(PixelBounds::Covering(dest).Intersect(Bounds()),
                   [&](int y, int x0, int x1) { DrawSpan(sampling, y, x0, x1); });
}

void FrameBuffer::DrawSpan(const Sampling& s, int y, int x0, int x1) {
  if (s.bilinear) return DrawBilinearSpan(s, y, x0, x1);
  const int sy = std::clamp(s.region.y0 + static_cast<int>((y + 0.5f - s.dest.y) * s.scaleY), s.region.y0,
                            s.region.y1 - 1);
  const std::uint8_t* sourceRow = s.source->Row(sy);
  std::uint8_t* p = Row(y) + x0 * 4;
  // Step the source column in 16.16 fixed point across the span.
  const std::int64_t step = s.stepU;
  // Counted from the image's first column, so a span starting ten columns in begins ten steps
  // along.
  std::int64_t u = s.firstU + (x0 - s.firstX) * step;
  const std::int64_t maxU = static_cast<std::int64_t>(s.region.x1 - 1) << 16;
  const std::int64_t minU = static_cast<std::int64_t>(s.region.x0) << 16;
  for (int x = x0; x < x1; ++x, p += 4, u += step) {
    // Clamped before the shift, so rounding in the step cannot carry the column past the region's
    // edge.
    const std::uint8_t* q = sourceRow + (std::clamp(u, minU, maxU) >> 16) * 4;
    const int alpha = (q[3] * s.tint[3]) >> 8;
    if (alpha == 0) continue;
    Blend(p, (q[0] * s.tint[0]) >> 8, (q[1] * s.tint[1]) >> 8, (q[2] * s.tint[2]) >> 8, alpha);
  }
}

void FrameBuffer::DrawBilinearSpan(const Sampling& s, int y, int x0, int x1) {
  // The two source rows and the weight between them hold for the whole span; the column steps in 16.16
  // fixed point, its fraction giving the weight across.
  const float fv = (y + 0.5f - s.dest.y) * s.scaleY + s.region.y0 - 0.5f;
  // Floor, not a cast, so that -0.375 gives row -1 with a weight of 160 and not row 0 with a
  // negative weight.
  const int v0 = static_cast<int>(std::floor(fv));
  const int wv = static_cast<int>((fv - v0) * 256);
  // Above the first or below the last row centre both rows clamp to the same edge row, so nothing
  // outside the region bleeds in.
  const std::uint8_t* top = s.source->Row(std::clamp(v0, s.region.y0, s.region.y1 - 1));
  const std::uint8_t* bottom = s.source->Row(std::clamp(v0 + 1, s.region.y0, s.region.y1 - 1));
  const std::int64_t step = s.stepU;
  std::int64_t u = s.firstU + (x0 - s.firstX) * step;
  for (int x = x0; x < x1; ++x, u += step) {
    const int u0 = static_cast<int>(u >> 16);
    // The top eight bits of the fraction: -24576 gives column -1 above and weight 160 here, which
    // is 0.625 * 256.
    const int wu = static_cast<int>((u >> 8) & 255);
    const int left = std::clamp(u0, s.region.x0, s.region.x1 - 1) * 4;
    const int right = std::clamp(u0 + 1, s.region.x0, s.region.x1 - 1) * 4;
    int rgba[4];
    if (Bilinear(top + left, top + right, bottom + left, bottom + right, wu, wv, rgba)) BlendTinted(s, x, y, rgba);
  }
}

// Works out its position from scratch instead of stepping, so pixels can be skipped freely. Its
// weights may differ slightly from those of the spans, whose step is cut to fixed point.
void FrameBuffer::DrawPixel(const Sampling& s, int x, int y) {
  const float u = (x + 0.5f - s.dest.x) * s.scaleX + s.region.x0;
  const float v = (y + 0.5f - s.dest.y) * s.scaleY + s.region.y0;
  int rgba[4];
  if (s.bilinear) {
    // Weights of the four nearest source pixel centres, clamped to the region's edge.
    const float fu = u - 0.5f;
    const float fv = v - 0.5f;
    const int u0 = static_cast<int>(std::floor(fu));
    const int v0 = static_cast<int>(std::floor(fv));
    const int wu = static_cast<int>((fu - u0) * 256);
    const int wv = static_cast<int>((fv - v0) * 256);
    auto at = [&](int cu, int cv) {
      return s.source->Row(std::clamp(cv, s.region.y0, s.region.y1 - 1)) +
             std::clamp(cu, s.region.x0, s.region.x1 - 1) * 4;
    };
    if (!Bilinear(at(u0, v0), at(u0 + 1, v0), at(u0, v0 + 1), at(u0 + 1, v0 + 1), wu, wv, rgba)) return;
  } else {
    const std::uint8_t* q = s.source->Row(std::clamp(static_cast<int>(v), s.region.y0, s.region.y1 - 1)) +
                            std::clamp(static_cast<int>(u), s.region.x0, s.region.x1 - 1) * 4;
    for (int i = 0; i < 4; ++i) rgba[i] = q[i];
  }
  BlendTinted(s, x, y, rgba);
}

void FrameBuffer::BlendTinted(const Sampling& s, int x, int y, const int (&rgba)[4]) {
  // Alpha is straight, so colour and alpha are scaled separately. An opaque sample under a tint
  // alpha of 128 gets alpha 127, and a result of 0 is dropped by Blend.
  const int alpha = (rgba[3] * s.tint[3]) >> 8;
  Blend(Row(y) + x * 4, (rgba[0] * s.tint[0]) >> 8, (rgba[1] * s.tint[1]) >> 8, (rgba[2] * s.tint[2]) >> 8, alpha);
}

}  // namespace engine
