#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/analytics/IAnalyticsServiceClient.h"

namespace Corvath::Configs {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

// Sends an analytics event straight to the analytics service, outside the analytics facade and its consent
// hold.
class IAnalyticsWrapper {
 public:
  virtual ~IAnalyticsWrapper() = default;
  virtual void SendEvent(std::string_view eventName, const EventParameters& parameters) = 0;
};

// Logs each event with the analytics service client, every parameter as text, in order. The client is looked
// up at each event; without one (a program without the analytics service) the event goes to the log.
class AnalyticsWrapper final : public IAnalyticsWrapper {
 public:
  using ClientSource = std::function<std::shared_ptr<platform::analytics::IAnalyticsServiceClient>()>;

  AnalyticsWrapper() = default;
  explicit AnalyticsWrapper(ClientSource client) : client_(std::move(client)) {}

  void SendEvent(std::string_view eventName, const EventParameters& parameters) override;

 private:
  ClientSource client_;
};

}  // namespace Corvath::Configs
