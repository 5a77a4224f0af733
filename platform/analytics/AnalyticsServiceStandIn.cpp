/*
 * Answers the analytics client interface by turning each call into a RecordedCall for the shared
 * log. The single-parameter LogEvent overloads wrap their value in a list and go through the list
 * overload, which converts each entry with RecordOf. The app instance id does not touch the log:
 * it is read from the preferences, and made and stored there when empty.
 */
#include "platform/analytics/AnalyticsServiceStandIn.h"

#include <algorithm>

#include "engine/async/Awaiters.h"
#include "platform/device/Guid.h"

namespace platform::analytics {
namespace {

RecordedParameter RecordOf(const ServiceParameter& parameter) {
  return std::visit(
      [&](const auto& value) -> RecordedParameter {
        using T = std::decay_t<decltype(value)>;
        // The type held decides the recorded kind. The last branch takes whatever is neither text
        // nor int64, so a further kind in the variant needs its own branch.
        if constexpr (std::is_same_v<T, std::string>)
          return {parameter.name, "string", value};
        else if constexpr (std::is_same_v<T, std::int64_t>)
          return {parameter.name, "long", value};
        else
          return {parameter.name, "double", value};
      },
      parameter.value);
}

}  // namespace

AnalyticsServiceStandIn::AnalyticsServiceStandIn(std::shared_ptr<AnalyticsCallLog> log,
                                                 engine::PreferencesStore& preferences)
    : log_(std::move(log)), preferences_(preferences) {}

void AnalyticsServiceStandIn::SetUserId(std::string_view userId) {
  // The user id travels in the record's name field, with no parameters.
  log_->Record({"setUserId", std::string(userId), {}});
}

void AnalyticsServiceStandIn::SetUserProperty(std::string_view name, std::string_view value) {
  log_->Record({"setUserProperty", std::string(name), {{"value", "string", std::string(value)}}});
}

void AnalyticsServiceStandIn::LogEvent(std::string_view name) { log_->Record({"logEvent", std::string(name), {}}); }

void AnalyticsServiceStandIn::LogEvent(std::string_view name, std::string_view parameterName, std::int64_t value) {
  LogEvent(name, {{std::string(parameterName), value}});
}

void AnalyticsServiceStandIn::LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) {
  LogEvent(name, {{std::string(parameterName), std::string(value)}});
}

void AnalyticsServiceStandIn::LogEvent(std::string_view name, const std::vector<ServiceParameter>& parameters) {
  RecordedCall call{"logEvent", std::string(name), {}};
  call.params.reserve(parameters.size());
  std::transform(parameters.begin(), parameters.end(), std::back_inserter(call.params), RecordOf);
  log_->Record(call);
}

std::string AnalyticsServiceStandIn::AppInstanceId() {
  std::string id = preferences_.GetString(AppInstanceIdKey);
  if (!id.empty()) return id;
  id = NewGuid();
  // Dashes are removed before storing, so the first call and later ones return the same text.
  std::erase(id, '-');
  preferences_.SetString(AppInstanceIdKey, id);
  return id;
}

engine::Task<std::string> AnalyticsServiceStandIn::GetAppInstanceIdAsync() {
  // Fetched before the wait, so nothing of this object is touched after the coroutine resumes.
  std::string id = AppInstanceId();
  co_await engine::NextFrame();
  co_return id;
}

}  // namespace platform::analytics
