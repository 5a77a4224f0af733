#pragma once

#include <string>
#include <string_view>

namespace Corvath::Configs {

// Told about every configuration value that was applied.
class IConfigAnalyticsRouter {
 public:
  virtual ~IConfigAnalyticsRouter() = default;
  virtual void SendEventAboutAppliedConfig(std::string_view key, bool useMultiConfig, std::string_view config) = 0;
};

}  // namespace Corvath::Configs
