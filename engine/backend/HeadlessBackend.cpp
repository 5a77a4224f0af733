/*
 * The size is applied once, at construction, and never changes afterwards.
 */
#include "engine/backend/HeadlessBackend.h"

namespace engine {

HeadlessBackend::HeadlessBackend(int width, int height) : width_(width), height_(height) { ApplyScreenSize(width, height); }

}  // namespace engine
