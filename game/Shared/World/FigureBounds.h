#pragma once

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/world/Bounds.h"

namespace Game {

// The combined world bounds of the enabled renderers of its object and everything below it; width is the
// x extent, height the z extent. The tray layout reads the cached size.
class FigureBounds final : public engine::Component {
 public:
  engine::Bounds Get() const;
  engine::Vector3 GetMinPoint() const;
  engine::Vector3 GetMaxPoint() const;
  float GetWidth() const;
  float GetHeight() const;
  float GetMinZ() const;
  float GetMaxZ() const;
  void CacheData();
  float CachedWidth() const { return cachedWidth_; }
  float CachedHeight() const { return cachedHeight_; }
  void ShowBounds() const;

 private:
  float cachedWidth_ = 0;
  float cachedHeight_ = 0;
};

}  // namespace Game
