#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/io/Files.h"

namespace VelloricGames::Reporting {

// A feedback message as it is stored: these six fields, in this order. An absent text is stored as null.
struct FeedbackReportData {
  std::optional<std::string> Description;
  std::optional<std::string> DeviceId;
  std::optional<std::string> Device;
  std::optional<std::string> OS;
  std::optional<std::string> AppVersion;
  std::int32_t Level = 0;
};

// A bug report: the feedback fields, then the save file, the log text and the JPEG screenshot, each stored
// as standard Base64.
struct BugReportData : FeedbackReportData {
  engine::Bytes Save;
  engine::Bytes Logs;
  engine::Bytes Screenshot;
};

// Standard Base64 (RFC 4648 alphabet, padded, no line breaks).
std::string ToBase64(const engine::Bytes& bytes);

// One compact JSON object, the keys in field order.
std::string ToJson(const FeedbackReportData& report);
std::string ToJson(const BugReportData& report);

}  // namespace VelloricGames::Reporting
