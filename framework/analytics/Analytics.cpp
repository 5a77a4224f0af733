/*
 * Passes each event to the connected platforms whose tags match. The untagged calls forward to the
 * tagged ones with an empty tag, and those wrap the platform call in a lambda for ForPlatforms,
 * which does the matching, the failure handling and the warning when no platform is connected.
 */
#include "framework/analytics/Analytics.h"

#include <algorithm>

#include "engine/core/Failures.h"
#include "engine/core/Log.h"
#include "framework/Shared/Connectivity/TestLabDetector.h"

namespace Corvath::Analytics {

void Analytics::Initialize() {
  if (Connectivity::TestLabDetector::IsRunningInTestLab()) platforms_.clear();
}

bool Analytics::ShouldSend(const std::vector<std::string>& platformTags, std::string_view tag) {
  const auto lists = [&](std::string_view wanted) {
    return std::find(platformTags.begin(), platformTags.end(), wanted) != platformTags.end();
  };
  // An empty tag matches at once. Otherwise the comparison is exact, and a platform listing
  // DebugLogTag takes the event whatever its tag: "firebase" reaches a platform tagged
  // {"DebugLog", "dl"} through the last test.
  return tag.empty() || lists(tag) || lists(DebugLogTag);
}

void Analytics::ForPlatforms(const std::function<void(IAnalyticsPlatform&)>& action, std::string_view tag) {
  // Only an empty platform list warns. A tag that no connected platform lists is passed over
  // silently.
  if (platforms_.empty()) {
    engine::Log::Warning("No analytics platforms connected");
    return;
  }
  for (const auto& platform : platforms_) {
    // The try sits inside the loop, so a throw from one platform, in Tags or in the action,
    // doesn't keep the event from those after it.
    try {
      if (ShouldSend(platform->Tags(), tag)) action(*platform);
    } catch (...) {
      engine::Log::Error(engine::Failures::Describe(std::current_exception()));
    }
  }
}

void Analytics::TrackGameEvent(std::string_view eventName) { TrackGameEventWithTag({}, eventName); }

void Analytics::TrackGameEvent(std::string_view eventName, std::string_view paramName, std::int32_t param) {
  TrackGameEventWithTag({}, eventName, paramName, param);
}

void Analytics::TrackGameEvent(std::string_view eventName, std::string_view paramName, std::string_view param) {
  TrackGameEventWithTag({}, eventName, paramName, param);
}

void Analytics::TrackGameEvent(std::string_view eventName, const ParameterMap& parameters) {
  TrackGameEventWithTag({}, eventName, parameters);
}

void Analytics::TrackBusinessEvent(const BusinessEvent& event) { TrackBusinessEventWithTag({}, event); }

void Analytics::TrackGameEventWithTag(std::string_view tag, std::string_view eventName) {
  // Capturing by reference is sound because ForPlatforms runs the action before it returns and
  // doesn't keep it.
  ForPlatforms([&](IAnalyticsPlatform& platform) { platform.TrackGameEvent(eventName); }, tag);
}

void Analytics::TrackGameEventWithTag(std::string_view tag, std::string_view eventName, std::string_view paramName,
                                      std::int32_t param) {
  ForPlatforms([&](IAnalyticsPlatform& platform) { platform.TrackGameEvent(eventName, paramName, param); }, tag);
}

void Analytics::TrackGameEventWithTag(std::string_view tag, std::string_view eventName, std::string_view paramName,
                                      std::string_view param) {
  ForPlatforms([&](IAnalyticsPlatform& platform) { platform.TrackGameEvent(eventName, paramName, param); }, tag);
}

void Analytics::TrackGameEventWithTag(std::string_view tag, std::string_view eventName,
                                      const ParameterMap& parameters) {
  ForPlatforms([&](IAnalyticsPlatform& platform) { platform.TrackGameEvent(eventName, parameters); }, tag);
}

void Analytics::TrackBusinessEventWithTag(std::string_view tag, const BusinessEvent& event) {
  ForPlatforms([&](IAnalyticsPlatform& platform) { platform.TrackBusinessEvent(event); }, tag);
}

}  // namespace Corvath::Analytics
