/*
 * Holds one size for the whole process, which stays at the default until it is set.
 */
#include "engine/world/Viewport.h"

#include <algorithm>

namespace engine {
namespace {

Vector2 viewportSize = Viewport::kDefaultSize;

}  // namespace

Vector2 Viewport::Size() { return viewportSize; }

void Viewport::SetSize(Vector2 pixels) { viewportSize = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)}; }

}  // namespace engine
