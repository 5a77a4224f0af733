/*
 * Sends a family's events through the shared analytics facade under one of two tags, so a family
 * picks the destination by the method it calls. An event without parameters uses the facade's own
 * overload rather than passing an empty map.
 */
#include "game/Analytics/GameAnalyticsFamily.h"

namespace Game {

using Corvath::Analytics::kAttributionTag;
using Corvath::Analytics::kServiceTag;
using Corvath::Analytics::ParameterMap;

void GameAnalyticsFamily::TrackService(std::string_view eventName) const {
  context_->Analytics().TrackGameEventWithTag(kServiceTag, eventName);
}

void GameAnalyticsFamily::TrackService(std::string_view eventName, const ParameterMap& parameters) const {
  context_->Analytics().TrackGameEventWithTag(kServiceTag, eventName, parameters);
}

void GameAnalyticsFamily::TrackAttribution(std::string_view eventName) const {
  context_->Analytics().TrackGameEventWithTag(kAttributionTag, eventName);
}

void GameAnalyticsFamily::TrackAttribution(std::string_view eventName, const ParameterMap& parameters) const {
  context_->Analytics().TrackGameEventWithTag(kAttributionTag, eventName, parameters);
}

}  // namespace Game
