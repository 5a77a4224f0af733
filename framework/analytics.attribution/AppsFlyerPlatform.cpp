/*
 * Forwards game events to the attribution client with their values turned into text. The two
 * single-parameter overloads build a one-entry map and pass it to the map overload, which holds
 * the dropping, checking and conversion for them. The overload without parameters checks the name
 * itself.
 */
#include "framework/analytics.attribution/AppsFlyerPlatform.h"

#include <stdexcept>

namespace Corvath::Analytics {

void AppsFlyerPlatform::TrackGameEvent(std::string_view eventName) {
  if (eventName == DroppedEventName) return;
  client_->SendEvent(eventName, noParameters_);
}

void AppsFlyerPlatform::TrackGameEvent(std::string_view eventName, std::string_view paramName, std::int32_t param) {
  TrackGameEvent(eventName, Parameters::Value().Add(std::string(paramName), param).Build());
}

void AppsFlyerPlatform::TrackGameEvent(std::string_view eventName, std::string_view paramName, std::string_view param) {
  TrackGameEvent(eventName, Parameters::Value().Add(std::string(paramName), std::string(param)).Build());
}

void AppsFlyerPlatform::TrackGameEvent(std::string_view eventName, const ParameterMap& parameters) {
  if (eventName == DroppedEventName) return;
  platform::analytics::AttributionParameters texts;
  texts.reserve(parameters.size());
  for (const auto& [key, value] : parameters) {
    // Thrown while the list is still being built, so an event with one missing value is not sent
    // in part.
    if (std::holds_alternative<std::monostate>(value)) {
      throw std::invalid_argument("The analytics parameter '" + key + "' has no value");
    }
    texts.emplace_back(key, ToText(value));
  }
  client_->SendEvent(eventName, texts);
}

}  // namespace Corvath::Analytics
