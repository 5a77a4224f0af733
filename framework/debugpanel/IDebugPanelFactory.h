#pragma once

namespace Corvath::DebugPanel {

class DebugPanel;

// Makes a new debug panel, drawn over everything; the panel lives until its object is removed.
class IDebugPanelFactory {
 public:
  virtual ~IDebugPanelFactory() = default;
  virtual DebugPanel* Create() = 0;
};

}  // namespace Corvath::DebugPanel
