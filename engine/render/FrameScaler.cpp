/*
 * Builds one table per axis of source positions and weights, then uses those tables both to scale
 * pixels and to tell which output pixels a source change reaches. Resize must run first, with the
 * size of the frames later given to Write; until then the tables are empty and Write does nothing.
 * Since both uses read the same tables, the reported area and the drawn pixels agree.
 */
#include "engine/render/FrameScaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

void FrameScaler::Resize(int sourceWidth, int sourceHeight, int outputWidth, int outputHeight) {
  columns_ = Taps(sourceWidth, outputWidth);
  rows_ = Taps(sourceHeight, outputHeight);
  identity_ = sourceWidth == outputWidth && sourceHeight == outputHeight;
}

std::vector<FrameScaler::Tap> FrameScaler::Taps(int source, int output) {
  std::vector<Tap> taps(static_cast<std::size_t>(std::max(output, 0)));
  if (source <= 0 || output <= 0) return taps;
  // From 2 to 4 pixels the step is 0.5 and the unclamped positions are -0.25, 0.25, 0.75 and 1.25.
  // Clamping holds the outer two on source pixels 0 and 1; the inner two get weights 64 and 192.
  const double step = static_cast<double>(source) / output;
  for (int i = 0; i < output; ++i) {
    // The output pixel's centre in source pixels, between the centres either side of it.
    const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, source - 1.0);
    const int first = static_cast<int>(at);
    const int weight = static_cast<int>(std::lround((at - first) * 256));
    // A pixel on a source centre reads that pixel alone.
    taps[i] = {first, weight == 0 ? first : std::min(first + 1, source - 1), weight};
  }
  return taps;
}

// Both searches need `first` and `second` never to fall along the table. Shrinking 4 pixels to 1
// leaves one tap on 1 and 2, so source pixel 0 gives the empty range [0, 0).
std::pair<int, int> FrameScaler::OutputRange(const std::vector<Tap>& taps, int from, int to) {
  const auto begin = std::partition_point(taps.begin(), taps.end(), [&](const Tap& tap) { return tap.second < from; });
  const auto end = std::partition_point(begin, taps.end(), [&](const Tap& tap) { return tap.first < to; });
  return {static_cast<int>(begin - taps.begin()), static_cast<int>(end - taps.begin())};
}

PixelBounds FrameScaler::OutputOf(const PixelBounds& changed) const {
  if (changed.Empty()) return {};
  const auto [x0, x1] = OutputRange(columns_, changed.x0, changed.x1);
  const auto [y0, y1] = OutputRange(rows_, changed.y0, changed.y1);
  return {x0, y0, x1, y1};
}

void FrameScaler::Write(const FrameBuffer& source, const PixelBounds& area, std::uint8_t* pixels, int pitch) const {
  const PixelBounds box = area.Intersect({0, 0, OutputWidth(), OutputHeight()});
  for (int y = box.y0; y < box.y1; ++y) {
    // Offsets count from `area`, not the clipped box, so a part jutting out of the output is left
    // unwritten without shifting the rest.
    std::uint8_t* out = pixels + static_cast<std::ptrdiff_t>(y - area.y0) * pitch + (box.x0 - area.x0) * 4;
    if (identity_) {
      std::memcpy(out, source.Row(y) + box.x0 * 4, static_cast<std::size_t>(box.Width()) * 4);
      continue;
    }
    const Tap& row = rows_[y];
    const std::uint8_t* top = source.Row(row.first);
    const std::uint8_t* bottom = source.Row(row.second);
    const int down = row.weight;
    for (int x = box.x0; x < box.x1; ++x, out += 4) {
      const Tap& column = columns_[x];
      const std::uint8_t* a = top + column.first * 4;
      const std::uint8_t* b = top + column.second * 4;
      const std::uint8_t* c = bottom + column.first * 4;
      const std::uint8_t* d = bottom + column.second * 4;
      const int across = column.weight;
      for (int i = 0; i < 4; ++i) {
        const int upper = a[i] * (256 - across) + b[i] * across;
        const int lower = c[i] * (256 - across) + d[i] * across;
        // The weights of both axes multiply to a total of 65536, so adding 32768 rounds to nearest
        // before the shift, and a flat colour stays exact.
        out[i] = static_cast<std::uint8_t>((upper * (256 - down) + lower * down + 32768) >> 16);
      }
    }
  }
}

}  // namespace engine
