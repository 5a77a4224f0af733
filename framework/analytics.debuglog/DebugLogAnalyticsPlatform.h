#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/analytics/IAnalyticsPlatform.h"

namespace Corvath::Analytics {

// Writes every event to the engine log, so that the event stream can be followed on a development build.
// Its tag "DebugLog" makes the facade hand it every event.
class DebugLogAnalyticsPlatform final : public IAnalyticsPlatform {
 public:
  std::vector<std::string> Tags() const override { return {"DebugLog", "dl"}; }
  void TrackGameEvent(std::string_view eventName) override;
  void TrackGameEvent(std::string_view eventName, std::string_view paramName, std::int32_t param) override;
  void TrackGameEvent(std::string_view eventName, std::string_view paramName, std::string_view param) override;
  void TrackGameEvent(std::string_view eventName, const ParameterMap& parameters) override;
  void TrackBusinessEvent(const BusinessEvent& event) override;

  // The texts written between "Debug Analytics: <color=green>" and "</color>".
  static std::string EventText(std::string_view eventName, std::string_view paramName, std::int32_t param);
  static std::string EventText(std::string_view eventName, std::string_view paramName, std::string_view param);
  static std::string EventText(std::string_view eventName, const ParameterMap& parameters);
  static std::string EventText(const BusinessEvent& event);
};

}  // namespace Corvath::Analytics
