#pragma once

#include <string>
#include <vector>

namespace platform {

// The graphics quality levels of the desktop build: a fixed list, "High" at start. Nothing the game draws
// depends on the level (the renderers have one way to draw), so a change only logs "[Quality] ..." and is
// remembered for the process; it is not stored.
class QualityLevels {
 public:
  static const std::vector<std::string>& Names();
  static int Current();
  // An index outside the list changes nothing.
  static void Set(int index, bool applyExpensiveChanges);
};

}  // namespace platform
