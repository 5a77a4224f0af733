/*
 * Turns attribution JSON into an AfAttributionData and renders one as a single line of text.
 * FromJson parses the whole text first, then passes each key with its target field and a reader
 * (TextOf, NumberOf, FlagOf or DateOf) to ReadField. The readers report unusable input by
 * throwing; ReadField catches that per field, so one bad value costs only its own field. Failures
 * outside ReadField, such as malformed JSON, reach the caller.
 */
#include "framework/analytics.attribution/AfAttributionData.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"

namespace Corvath::Analytics {
namespace {

using Json = nlohmann::json;

// A string must go through get, since dump would keep its JSON quotes. Other values become their
// JSON text, so a campaign_id of 42 is stored as "42".
std::string TextOf(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

template <class T>
T NumberOf(const Json& value) {
  if (value.is_number()) return value.get<T>();
  if (!value.is_string()) throw std::invalid_argument("not a number");
  const std::string text = value.get<std::string>();
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character that doesn't fit, so the end check is what rejects
  // "12abc", where it would otherwise yield 12. Blanks around the number and an empty string fail
  // too.
  if (error != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("not a number: " + text);
  return number;
}

bool FlagOf(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    // Only these two spellings of each word count; "TRUE", "1" or the JSON number 1 end in the
    // throw below.
    if (text == "true" || text == "True") return true;
    if (text == "false" || text == "False") return false;
  }
  throw std::invalid_argument("not a flag: " + TextOf(value));
}

// Nothing, or "." and digits.
bool IsFractionOfSeconds(std::string_view rest) {
  if (rest.empty()) return true;
  return rest.size() > 1 && rest.front() == '.' && rest.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

DateTime DateOf(const Json& value) {
  const std::string text = TextOf(value);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
  char separator = 0;
  // %n stores how many characters were matched and is not counted in the result, so a full match
  // gives 7. If matching stops earlier, consumed stays 0 and fractionOnly is false.
  const int read = std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &year, &month, &day, &separator, &hour,
                               &minute, &second, &consumed);
  // For "2026-12-01 10:20:30.123" consumed is 19 and the rest is ".123", which passes; a rest of
  // "Z" or "." does not.
  const bool fractionOnly = consumed > 0 && IsFractionOfSeconds(std::string_view(text).substr(consumed));
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // date.ok() rejects days the calendar lacks, such as 2026-02-30, which the digit pattern alone
  // lets through.
  if (read != 7 || (separator != ' ' && separator != 'T') || !fractionOnly || !date.ok() || hour > 23 || minute > 59 ||
      second > 59) {
    throw std::invalid_argument("not a date: " + text);
  }
  const auto seconds = std::chrono::sys_days(date).time_since_epoch() + std::chrono::hours(hour) +
                       std::chrono::minutes(minute) + std::chrono::seconds(second);
  // The fraction is checked above but dropped here: the result holds whole seconds since the
  // epoch.
  return {std::chrono::duration_cast<std::chrono::seconds>(seconds).count(), 0};
}

// Reads one field; one that cannot be read is logged and left as it was.
template <class T, class Reader>
void ReadField(const Json& json, const char* key, T& field, Reader reader) {
  const auto found = json.find(key);
  // An explicit null counts as absent and leaves no warning.
  if (found == json.end() || found->is_null()) return;
  try {
    // The assignment happens only after the reader has returned, so a throw leaves the field's
    // earlier value in place.
    field = reader(*found);
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("[AppsFlyerAnalyticsPlatform] Conversion data field '") + key +
                         "' cannot be read and is left out: " + error.what());
  }
}

std::string TextOrEmpty(const std::optional<std::string>& text) { return text.value_or(""); }

template <class T>
std::string ValueText(const std::optional<T>& value) {
  return value ? ToText(ParameterValue(*value)) : std::string();
}

}  // namespace

AfAttributionData AfAttributionData::FromJson(std::string_view text) {
  const Json json = Json::parse(text);
  // Valid JSON such as [1] parses without error, so it has to be refused here, before fields are
  // looked up by key.
  if (!json.is_object()) throw std::invalid_argument("conversion data is not a JSON object");
  AfAttributionData data;
  ReadField(json, "click_time", data.ClickTime, DateOf);
  ReadField(json, "install_time", data.InstallTime, DateOf);
  ReadField(json, "af_status", data.AfStatus, TextOf);
  ReadField(json, "click_id", data.ClickId, TextOf);
  ReadField(json, "cost_cents_USD", data.CostCentsUsd, NumberOf<float>);
  ReadField(json, "is_first_launch", data.IsFirstLaunch, FlagOf);
  ReadField(json, "af_r", data.AfR, TextOf);
  ReadField(json, "campaign", data.Campaign, TextOf);
  ReadField(json, "campaign_id", data.CampaignID, TextOf);
  ReadField(json, "media_source", data.MediaSource, TextOf);
  ReadField(json, "ts", data.Timestamp, NumberOf<std::int64_t>);
  ReadField(json, "af_click_lookback", data.AfClickLookback, TextOf);
  ReadField(json, "orig_cost", data.OrigCost, NumberOf<float>);
  ReadField(json, "adgroup_id", data.AdGroupID, TextOf);
  ReadField(json, "adset", data.Adset, TextOf);
  ReadField(json, "adset_id", data.AdsetID, TextOf);
  ReadField(json, "af_cpi", data.Cpi, TextOf);
  ReadField(json, "af_channel", data.AfChannel, TextOf);
  return data;
}

std::string AfAttributionData::ToString() const {
  // An absent field keeps its label with nothing after it. CampaignID, AdGroupID, Adset, AdsetID,
  // Cpi and AfChannel are not printed.
  return "ClickTime: " + ValueText(ClickTime) + ", InstallTime: " + ValueText(InstallTime) +
         ", AfStatus: " + TextOrEmpty(AfStatus) + ", ClickId: " + TextOrEmpty(ClickId) +
         ", CostCentsUsd: " + ValueText(CostCentsUsd) + ", IsFirstLaunch: " + (IsFirstLaunch ? "True" : "False") +
         ", AfR: " + TextOrEmpty(AfR) + ", Campaign: " + TextOrEmpty(Campaign) +
         ", MediaSource: " + TextOrEmpty(MediaSource) + ", Timestamp: " + ValueText(Timestamp) +
         ", AfClickLookback: " + TextOrEmpty(AfClickLookback) + ", OrigCost: " + ValueText(OrigCost);
}

}  // namespace Corvath::Analytics
