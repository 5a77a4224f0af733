#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Rect.h"

namespace engine {

// Where a frame's draw list may draw differently from the last one shown: the reach of every command that
// is not drawn alike in both, old and new, merged into a few rectangles that do not overlap. Outside them both
// lists lay the same commands in the same order over every pixel, so only they need drawing again. A new
// size or background, or changes over much of the frame, ask for the whole frame.
class ChangedAreas {
 public:
  // Compares the lists; their textures are not looked at, so `before` may refer to freed ones.
  void Find(const DrawList& before, const DrawList& now);

  bool Whole() const { return whole_; }
  // The areas to draw again (none when nothing changed); meaningless when Whole().
  const std::vector<PixelBounds>& Rects() const { return rects_; }

  // More separate areas than this merge into one another.
  static constexpr std::size_t kMostRects = 8;
  // Changed areas covering more than this share of the frame draw it whole.
  static constexpr double kWholeShare = 0.5;

 private:
  // Adds the command's reach; a command that draws nothing adds nothing.
  void Add(const DrawList& list, const DrawCommand& command);
  void Add(PixelBounds rect);
  // Merges every rect that overlaps the one at `index` into it, again until none does.
  void Absorb(std::size_t index);

  bool whole_ = false;
  PixelBounds frame_;
  std::vector<PixelBounds> rects_;
};

}  // namespace engine
