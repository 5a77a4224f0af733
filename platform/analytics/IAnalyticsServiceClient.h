#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/async/Task.h"

namespace platform::analytics {

// One parameter of an analytics-service event: the service knows text, 64-bit integers and 64-bit reals.
struct ServiceParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

// The id the analytics service gave this installation, asked for by the testers' tools.
class IAppInstanceIdSource {
 public:
  virtual ~IAppInstanceIdSource() = default;
  // Answered on a later frame, on the main thread.
  virtual engine::Task<std::string> GetAppInstanceIdAsync() = 0;
};

// The analytics service's client, as the game calls it. Main thread.
class IAnalyticsServiceClient : public IAppInstanceIdSource {
 public:
  virtual void SetUserId(std::string_view userId) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void LogEvent(std::string_view name) = 0;
  virtual void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t value) = 0;
  virtual void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) = 0;
  virtual void LogEvent(std::string_view name, const std::vector<ServiceParameter>& parameters) = 0;
};

}  // namespace platform::analytics
