/*
 * Serializes report records to compact JSON. Both ToJson overloads start from FeedbackFields, so a
 * bug report opens with the same keys as a feedback record. The ordered_json type keeps keys as
 * inserted, where plain nlohmann::json would sort them. Binary fields pass through ToBase64 first,
 * because a JSON string holds text.
 */
#include "framework/Shared/Reporting/ReportData.h"

#include <nlohmann/json.hpp>

namespace VelloricGames::Reporting {
namespace {

nlohmann::ordered_json TextOrNull(const std::optional<std::string>& text) {
  // A text that is present but empty stays "" and does not become null.
  return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json FeedbackFields(const FeedbackReportData& report) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["Description"] = TextOrNull(report.Description);
  json["DeviceId"] = TextOrNull(report.DeviceId);
  json["Device"] = TextOrNull(report.Device);
  json["OS"] = TextOrNull(report.OS);
  json["AppVersion"] = TextOrNull(report.AppVersion);
  json["Level"] = report.Level;
  return json;
}

// Compact; a text that is not valid UTF-8 has its bad bytes replaced rather than failing the report.
std::string Dump(const nlohmann::ordered_json& json) {
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

std::string ToBase64(const engine::Bytes& bytes) {
  static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  // Four characters for each started group of three bytes: 4 bytes give 6 / 3 * 4 = 8.
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  // Written as i + 2 < size because size - 2 would wrap around for fewer than two bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    const std::uint32_t triple = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    text.push_back(Alphabet[(triple >> 18) & 63]);
    text.push_back(Alphabet[(triple >> 12) & 63]);
    text.push_back(Alphabet[(triple >> 6) & 63]);
    text.push_back(Alphabet[triple & 63]);
  }
  if (i < bytes.size()) {
    const bool two = i + 1 < bytes.size();
    // One or two bytes are left, and the missing ones count as zero bits: "f" (0x66) gives the
    // indexes 25 and 32, so "Zg==".
    const std::uint32_t triple = (std::uint32_t{bytes[i]} << 16) | (two ? std::uint32_t{bytes[i + 1]} << 8 : 0);
    text.push_back(Alphabet[(triple >> 18) & 63]);
    text.push_back(Alphabet[(triple >> 12) & 63]);
    text.push_back(two ? Alphabet[(triple >> 6) & 63] : '=');
    text.push_back('=');
  }
  return text;
}

std::string ToJson(const FeedbackReportData& report) { return Dump(FeedbackFields(report)); }

std::string ToJson(const BugReportData& report) {
  nlohmann::ordered_json json = FeedbackFields(report);
  json["Save"] = ToBase64(report.Save);
  json["Logs"] = ToBase64(report.Logs);
  json["Screenshot"] = ToBase64(report.Screenshot);
  return Dump(json);
}

}  // namespace VelloricGames::Reporting
