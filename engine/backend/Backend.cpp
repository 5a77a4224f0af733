/*
 * Construction registers a backend in one file-wide pointer, and destruction clears it only when
 * no later backend has replaced it.
 */
#include "engine/backend/Backend.h"

#include "engine/ui/Screen.h"

namespace engine {
namespace {

Backend* current = nullptr;

}  // namespace

Backend::Backend() { current = this; }

Backend::~Backend() {
  if (current == this) current = nullptr;
}

Backend* Backend::CurrentOrNull() { return current; }

void Backend::ApplyScreenSize(int width, int height) {
  Screen::SetSize(width, height);
}

}  // namespace engine
