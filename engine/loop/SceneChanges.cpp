#include "engine/loop/SceneChanges.h"

#include <utility>

namespace engine {
namespace {

bool marked = true;  // the first frame is always new

}  // namespace

void SceneChanges::Mark() { marked = true; }

bool SceneChanges::Take() { return std::exchange(marked, false); }

}  // namespace engine
