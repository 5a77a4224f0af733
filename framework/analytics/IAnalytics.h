#pragma once

#include <cstdint>
#include <string_view>

#include "framework/analytics/IAnalyticsPlatform.h"
#include "framework/analytics/ParameterValue.h"

namespace Corvath::Analytics {

// The one way to report an event. The untagged calls reach every platform; a tagged call reaches the
// platforms that list the tag (compared exactly) and the one tagged "DebugLog".
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual void TrackGameEvent(std::string_view eventName) = 0;
  virtual void TrackGameEvent(std::string_view eventName, std::string_view paramName, std::int32_t param) = 0;
  virtual void TrackGameEvent(std::string_view eventName, std::string_view paramName, std::string_view param) = 0;
  virtual void TrackGameEvent(std::string_view eventName, const ParameterMap& parameters) = 0;
  virtual void TrackBusinessEvent(const BusinessEvent& event) = 0;

  virtual void TrackGameEventWithTag(std::string_view tag, std::string_view eventName) = 0;
  virtual void TrackGameEventWithTag(std::string_view tag, std::string_view eventName, std::string_view paramName,
                                     std::int32_t param) = 0;
  virtual void TrackGameEventWithTag(std::string_view tag, std::string_view eventName, std::string_view paramName,
                                     std::string_view param) = 0;
  virtual void TrackGameEventWithTag(std::string_view tag, std::string_view eventName,
                                     const ParameterMap& parameters) = 0;
  virtual void TrackBusinessEventWithTag(std::string_view tag, const BusinessEvent& event) = 0;
};

// The tags the game's routers use.
inline constexpr std::string_view kServiceTag = "firebase";
inline constexpr std::string_view kAttributionTag = "appsflyer";

}  // namespace Corvath::Analytics
