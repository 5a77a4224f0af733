/*
 * Reads the panel's tab ids from JSON; a missing "ids" gives an empty list, and ids past MaxSize
 * are dropped.
 */
#include "framework/debugpanel/DebugTabSettings.h"

namespace Corvath::DebugPanel {

void from_json(const nlohmann::json& json, DebugTabSettings& settings) {
  settings.ids = json.value("ids", std::vector<std::string>{});
  if (settings.ids.size() > DebugTabSettings::MaxSize) settings.ids.resize(DebugTabSettings::MaxSize);
}

}  // namespace Corvath::DebugPanel
