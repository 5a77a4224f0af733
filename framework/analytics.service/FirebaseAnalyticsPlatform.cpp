/*
 * Passes game events on to the analytics service client. Events with no parameter or a single one
 * go straight through, while a parameter map is first converted entry by entry to the value kinds
 * the service takes. The platform keeps no state besides the shared client.
 */
#include "framework/analytics.service/FirebaseAnalyticsPlatform.h"

#include <stdexcept>

namespace Corvath::Analytics {
namespace {

using ServiceValue = decltype(platform::analytics::ServiceParameter::value);

// Picks the service kind from the exact type held, at compile time for each alternative. The key
// serves only to name the parameter in the error.
ServiceValue ServiceValueOf(const std::string& key, const ParameterValue& value) {
  return std::visit(
      [&](const auto& held) -> ServiceValue {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          // The debug-log platform shows an absent value as empty text; here it is an error, which
          // reaches the caller of TrackGameEvent.
          throw std::invalid_argument("The analytics parameter '" + key + "' has no value");
        } else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::int32_t>) {
          return static_cast<std::int64_t>(held);
        } else if constexpr (std::is_same_v<T, Decimal>) {
          // Gives the nearest double, so a decimal such as 0.99 may lose its exact value.
          return held.ToDouble();
        } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
          return static_cast<double>(held);
        } else if constexpr (std::is_same_v<T, std::string>) {
          return held;
        } else {
          // Catches the remaining kinds: a bool true, for example, goes out as the text "True",
          // not as a number.
          return ToText(value);
        }
      },
      value);
}

}  // namespace

platform::analytics::ServiceParameter FirebaseAnalyticsPlatform::Convert(const ParameterMap::Entry& entry) {
  return {entry.first, ServiceValueOf(entry.first, entry.second)};
}

void FirebaseAnalyticsPlatform::TrackGameEvent(std::string_view eventName) { client_->LogEvent(eventName); }

void FirebaseAnalyticsPlatform::TrackGameEvent(std::string_view eventName, std::string_view paramName,
                                               std::int32_t param) {
  // Widened to match the map conversion, so an integer reaches the service as the same kind
  // through either overload.
  client_->LogEvent(eventName, paramName, static_cast<std::int64_t>(param));
}

void FirebaseAnalyticsPlatform::TrackGameEvent(std::string_view eventName, std::string_view paramName,
                                               std::string_view param) {
  client_->LogEvent(eventName, paramName, param);
}

void FirebaseAnalyticsPlatform::TrackGameEvent(std::string_view eventName, const ParameterMap& parameters) {
  std::vector<platform::analytics::ServiceParameter> converted;
  converted.reserve(parameters.size());
  // The whole map is converted before the client is called. One absent value therefore stops the
  // entire event, and no partial event is sent. An empty map still logs the event, with an empty
  // list.
  for (const ParameterMap::Entry& entry : parameters) converted.push_back(Convert(entry));
  client_->LogEvent(eventName, converted);
}

}  // namespace Corvath::Analytics
