#pragma once

#include <string_view>

namespace Corvath::DebugPanel {

// The tab the panel opens on, kept under the raw preference key "DebugLastTabIndex" (0 when absent).
class LastTabIndexProvider {
 public:
  static constexpr std::string_view Key = "DebugLastTabIndex";

  int GetLastIndex() const;
  void SetLastIndex(int value);
};

}  // namespace Corvath::DebugPanel
