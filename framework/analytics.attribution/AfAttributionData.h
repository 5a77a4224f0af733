#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/analytics/ParameterValue.h"

namespace Corvath::Analytics {

// How the install was attributed, as the attribution client reports it. Every field may be absent.
struct AfAttributionData {
  std::optional<DateTime> ClickTime;
  std::optional<DateTime> InstallTime;
  std::optional<std::string> AfStatus;
  std::optional<std::string> ClickId;
  std::optional<float> CostCentsUsd;
  bool IsFirstLaunch = false;
  std::optional<std::string> AfR;
  std::optional<std::string> Campaign;
  std::optional<std::string> CampaignID;
  std::optional<std::string> MediaSource;
  std::optional<std::int64_t> Timestamp;
  std::optional<std::string> AfClickLookback;
  std::optional<float> OrigCost;
  std::optional<std::string> AdGroupID;
  std::optional<std::string> Adset;
  std::optional<std::string> AdsetID;
  std::optional<std::string> Cpi;
  std::optional<std::string> AfChannel;

  // Numbers, flags and dates are read as JSON values or as text holding them; dates as
  // "yyyy-MM-dd HH:mm:ss" (a fraction of seconds and a "T" in place of the blank allowed), taken as UTC.
  // A field that cannot be read is logged and stays absent; text that is not a JSON object throws.
  static AfAttributionData FromJson(std::string_view json);

  // "ClickTime: ..., InstallTime: ..., ..." over twelve of the fields, for the log.
  std::string ToString() const;
};

}  // namespace Corvath::Analytics
