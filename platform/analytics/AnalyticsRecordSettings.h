#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/io/Environment.h"
#include "engine/resources/ResourceStore.h"

namespace platform::analytics {

// Where the analytics stand-ins record their calls: always as JSON lines in the data folder's "analytics"
// folder, and also POSTed to `url` when one is named.
struct AnalyticsRecordSettings {
  static constexpr std::string_view Path = "Settings/AnalyticsRecordSettings";
  static constexpr const char* UrlVariable = "MORDANE_ANALYTICS_URL";
  static constexpr std::string_view FolderName = "analytics";
  // The collector answers with a short acknowledgement; nothing of it is read.
  static constexpr std::size_t MaxAnswerBytes = 16 * 1024;

  std::string url;
  double timeoutSeconds = 10.0;
  // A file that grows past this is moved aside to "<name>.1" (replacing the previous one) and begun anew.
  std::size_t maxFileBytes = 4 * 1024 * 1024;

  // The settings asset when there is one (defaults otherwise); a non-empty MORDANE_ANALYTICS_URL replaces
  // its address.
  static AnalyticsRecordSettings Load(const engine::ResourceStore& resources, engine::GetEnvFunction getEnv);
};

void from_json(const nlohmann::json& json, AnalyticsRecordSettings& settings);

}  // namespace platform::analytics
