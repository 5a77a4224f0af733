/*
 * Measures a figure from its renderers' bounds, which are computed afresh on each query. CacheData
 * is the exception: it stores width and height, which then stay unchanged until it is called
 * again.
 */
#include "game/Shared/World/FigureBounds.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/world/Renderer.h"

namespace Game {

engine::Bounds FigureBounds::Get() const { return engine::Renderer::SubtreeBounds(GetGameObject()); }
engine::Vector3 FigureBounds::GetMinPoint() const { return Get().Min(); }
engine::Vector3 FigureBounds::GetMaxPoint() const { return Get().Max(); }
float FigureBounds::GetWidth() const { return GetMaxPoint().x - GetMinPoint().x; }
float FigureBounds::GetHeight() const { return GetMaxPoint().z - GetMinPoint().z; }
// Extents are half sizes: center z 2 with extents z 0.5 gives 1.5 here and 2.5 in GetMaxZ.
float FigureBounds::GetMinZ() const { return Get().center.z - Get().extents.z; }
float FigureBounds::GetMaxZ() const { return Get().center.z + Get().extents.z; }

void FigureBounds::CacheData() {
  cachedWidth_ = GetWidth();
  cachedHeight_ = GetHeight();
}

void FigureBounds::ShowBounds() const {
  engine::Log::Info("<color=red>GetWidth = " + std::to_string(GetWidth()) + "</color>");
}

}  // namespace Game
