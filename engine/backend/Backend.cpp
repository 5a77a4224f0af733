#include "engine/backend/Backend.h"

#include "engine/ui/Screen.h"

namespace engine {

void Backend::ApplyScreenSize(int width, int height) {
  Screen::SetSize(width, height);
}

}  // namespace engine
