#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Corvath::DebugPanel {

// The tab ids that the packaged "Settings/DebugTabSettings" names, in tab order.
struct DebugTabIds {
  static constexpr std::string_view Level = "Level";
  static constexpr std::string_view Progress = "Progress";
  static constexpr std::string_view Config = "Config";
  static constexpr std::string_view System = "System";
};

// The ids of the panel's tabs, in tab order ("Settings/DebugTabSettings"). At most MaxSize ids are kept.
struct DebugTabSettings {
  static constexpr std::size_t MaxSize = 4;
  std::vector<std::string> ids;
};

void from_json(const nlohmann::json& json, DebugTabSettings& settings);

}  // namespace Corvath::DebugPanel
