/*
 * Renders analytics events as readable text and writes them to the engine log at info level. Each
 * Track method builds its text with the matching EventText overload, or takes the bare event name,
 * and passes it to one helper that adds the prefix and colour tags. The EventText functions are
 * static and touch no log, so the wording can be checked by itself.
 */
#include "framework/analytics.debuglog/DebugLogAnalyticsPlatform.h"

#include "engine/core/Log.h"

namespace Corvath::Analytics {
namespace {

// The single place where the wrapping is added, so all kinds of event look alike in the log.
void WriteDebugAnalyticsLine(std::string_view eventText) {
  engine::Log::Info("Debug Analytics: <color=green>" + std::string(eventText) + "</color>");
}

}  // namespace

std::string DebugLogAnalyticsPlatform::EventText(std::string_view eventName, std::string_view paramName,
                                                 std::int32_t param) {
  return std::string(eventName) + ": '" + std::string(paramName) + "' = " + std::to_string(param) + ")";
}

// The value is quoted here, unlike in the integer overload, so the text "3" shows as '3' and the
// number as 3.
std::string DebugLogAnalyticsPlatform::EventText(std::string_view eventName, std::string_view paramName,
                                                 std::string_view param) {
  return std::string(eventName) + ": '" + std::string(paramName) + "' = '" + std::string(param) + "'";
}

std::string DebugLogAnalyticsPlatform::EventText(std::string_view eventName, const ParameterMap& parameters) {
  std::string entries;
  for (const auto& [key, value] : parameters) {
    // Each entry holds at least its quotes, so entries is empty only before the first one and no
    // comma leads the list. Level 12 and won true give "x: ('level' = '12','won' = 'True')".
    if (!entries.empty()) entries += ",";
    entries += "'" + key + "' = '" + ToText(value) + "'";
  }
  return std::string(eventName) + ": (" + entries + ")";
}

// Copes with a purchase whose details are unknown: the item type and id turn into empty text, but
// the "#" between them stays.
std::string DebugLogAnalyticsPlatform::EventText(const BusinessEvent& event) {
  const SpendingInfo info = event.Info.value_or(SpendingInfo::Empty());
  const std::string valid = event.Info ? (info.IsValid() ? "True" : "False") : "";
  return "Business event: " + event.Amount.ToString() + " of " + event.Currency + ", " + info.ItemType().value_or("") +
         "#" + info.ItemId().value_or("") + " (valid: " + valid + ")," + " transaction: " + event.TransactionId +
         ", receipt: " + event.ReceiptInApp + ", cart: " + event.CartType;
}

void DebugLogAnalyticsPlatform::TrackGameEvent(std::string_view eventName) { WriteDebugAnalyticsLine(eventName); }

void DebugLogAnalyticsPlatform::TrackGameEvent(std::string_view eventName, std::string_view paramName,
                                               std::int32_t param) {
  WriteDebugAnalyticsLine(EventText(eventName, paramName, param));
}

void DebugLogAnalyticsPlatform::TrackGameEvent(std::string_view eventName, std::string_view paramName,
                                               std::string_view param) {
  WriteDebugAnalyticsLine(EventText(eventName, paramName, param));
}

void DebugLogAnalyticsPlatform::TrackGameEvent(std::string_view eventName, const ParameterMap& parameters) {
  WriteDebugAnalyticsLine(EventText(eventName, parameters));
}

void DebugLogAnalyticsPlatform::TrackBusinessEvent(const BusinessEvent& event) {
  WriteDebugAnalyticsLine(EventText(event));
}

}  // namespace Corvath::Analytics
