/*
 * Passes lookups to std::getenv; callers must not modify the returned text.
 */
#include "engine/io/Environment.h"

#include <cstdlib>

namespace engine {

const char* GetEnv(const char* name) { return std::getenv(name); }

}  // namespace engine
