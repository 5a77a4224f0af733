/*
 * Holds one process-wide quality level as an atomic index into the list of names; changing it
 * affects only the stored number and the log.
 */
#include "platform/graphics/QualityLevels.h"

#include <atomic>

#include "engine/core/Log.h"

namespace platform {
namespace {

std::atomic<int>& CurrentQualityLevel() {
  // Index 2 is "High", the level until Set changes it.
  static std::atomic<int> level{2};
  return level;
}

}  // namespace

const std::vector<std::string>& QualityLevels::Names() {
  static const std::vector<std::string> names{"Low", "Medium", "High"};
  return names;
}

int QualityLevels::Current() { return CurrentQualityLevel().load(); }

void QualityLevels::Set(int index, bool applyExpensiveChanges) {
  // An index outside the names leaves the level as it was, so Current can always index Names.
  if (index < 0 || index >= static_cast<int>(Names().size())) return;
  CurrentQualityLevel().store(index);
  engine::Log::Info("[Quality] level " + std::to_string(index) + " \"" + Names()[static_cast<std::size_t>(index)] +
                    "\"" + (applyExpensiveChanges ? ", expensive changes applied" : "") +
                    "; the desktop renderers draw the same at every level");
}

}  // namespace platform
