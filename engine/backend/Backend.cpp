#include "engine/backend/Backend.h"

#include "engine/ui/Screen.h"
#include "engine/world/Viewport.h"

namespace engine {

void Backend::ApplyScreenSize(int width, int height) {
  Screen::SetSize(width, height);
  Viewport::SetSize({static_cast<float>(width), static_cast<float>(height)});
}

}  // namespace engine
