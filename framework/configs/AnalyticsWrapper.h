#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvath::Configs {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

// Sends an analytics event straight to the analytics service, outside the analytics facade and its consent
// hold.
class IAnalyticsWrapper {
 public:
  virtual ~IAnalyticsWrapper() = default;
  virtual void SendEvent(std::string_view eventName, const EventParameters& parameters) = 0;
};

// Until the analytics service stand-in exists, events go to the log, parameters in order.
class AnalyticsWrapper final : public IAnalyticsWrapper {
 public:
  void SendEvent(std::string_view eventName, const EventParameters& parameters) override;
};

}  // namespace Corvath::Configs
