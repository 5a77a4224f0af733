#pragma once

#include <string>

#include "engine/objects/Component.h"

namespace Corvath::DebugPanel {

// The base of every component that a page of the debug panel carries. Its template (a file in the resource
// folder "DebugPanel", registered with RegisterDebugComponent) sets the three fields below; the panel places
// the component on the tab named by `tabId`, ordered by `priority` (lower first), and leaves it out when
// `needToShow` is cleared.
class DebugComponent : public engine::Component {
 public:
  std::string tabId;
  int priority = 0;
  bool needToShow = true;
};

}  // namespace Corvath::DebugPanel
