#include "engine/render/ChangedAreas.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// The same command inside the same clip, whichever index each list gave that clip.
bool DrawAlike(const DrawList& a, const DrawCommand& x, const DrawList& b, const DrawCommand& y) {
  DrawCommand relabelled = y;
  relabelled.clip = x.clip;
  return x == relabelled && a.ClipOf(x) == b.ClipOf(y);
}

}  // namespace

void ChangedAreas::Find(const DrawList& before, const DrawList& now) {
  rects_.clear();
  frame_ = {0, 0, now.Width(), now.Height()};
  whole_ = before.Width() != now.Width() || before.Height() != now.Height() || before.Background() != now.Background();
  if (whole_) return;
  const std::vector<DrawCommand>& old = before.Commands();
  const std::vector<DrawCommand>& fresh = now.Commands();
  // Commands drawn alike at both ends match up; in between, lists of one length are compared command by
  // command (something moved), others wholly (something came or went).
  std::size_t first = 0;
  while (first < old.size() && first < fresh.size() && DrawAlike(before, old[first], now, fresh[first])) ++first;
  std::size_t oldEnd = old.size();
  std::size_t freshEnd = fresh.size();
  while (oldEnd > first && freshEnd > first && DrawAlike(before, old[oldEnd - 1], now, fresh[freshEnd - 1])) {
    --oldEnd;
    --freshEnd;
  }
  const bool pairwise = oldEnd - first == freshEnd - first;
  for (std::size_t i = first; i < oldEnd; ++i) {
    if (pairwise && DrawAlike(before, old[i], now, fresh[i])) continue;
    Add(before, old[i]);
    if (pairwise) Add(now, fresh[i]);
  }
  if (!pairwise) {
    for (std::size_t i = first; i < freshEnd; ++i) Add(now, fresh[i]);
  }
  long long changed = 0;
  for (const PixelBounds& rect : rects_) changed += rect.Area();
  whole_ = static_cast<double>(changed) > kWholeShare * static_cast<double>(frame_.Area());
}

void ChangedAreas::Add(const DrawList& list, const DrawCommand& command) {
  if (command.tint.a > 0) Add(list.Reach(command));
}

void ChangedAreas::Add(PixelBounds rect) {
  rect = rect.Intersect(frame_);
  if (rect.Empty()) return;
  if (std::any_of(rects_.begin(), rects_.end(), [&](const PixelBounds& held) { return held.Union(rect) == held; })) {
    return;
  }
  if (rects_.size() < kMostRects) {
    rects_.push_back(rect);
    return Absorb(rects_.size() - 1);
  }
  // Too many apart: the rect joins the one it grows least.
  std::size_t best = 0;
  long long leastGrowth = std::numeric_limits<long long>::max();
  for (std::size_t i = 0; i < rects_.size(); ++i) {
    const long long growth = rects_[i].Union(rect).Area() - rects_[i].Area();
    if (growth < leastGrowth) {
      leastGrowth = growth;
      best = i;
    }
  }
  rects_[best] = rects_[best].Union(rect);
  Absorb(best);
}

void ChangedAreas::Absorb(std::size_t index) {
  for (std::size_t i = 0; i < rects_.size();) {
    if (i == index || !rects_[i].Overlaps(rects_[index])) {
      ++i;
      continue;
    }
    rects_[index] = rects_[index].Union(rects_[i]);
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
    if (i < index) --index;
    i = 0;  // the grown rect may now overlap one already passed
  }
}

}  // namespace engine
