#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/io/Environment.h"
#include "engine/resources/ResourceStore.h"

namespace platform {

// Where the realtime database lives. An http(s) address is a database service answering PUTs of JSON at
// "<url>/<path>.json"; the packaged empty address keeps the records as files in the data folder's
// "realtime-database" folder.
struct RealtimeDatabaseSettings {
  static constexpr std::string_view Path = "Settings/RealtimeDatabaseSettings";
  static constexpr const char* UrlVariable = "MORDANE_REALTIME_DATABASE_URL";
  // The service answers a write with the value it stored; nothing of it is read, so little is taken in.
  static constexpr std::size_t MaxAnswerBytes = 64 * 1024;

  std::string url;
  double timeoutSeconds = 30.0;

  // The settings asset when there is one (defaults otherwise); a non-empty MORDANE_REALTIME_DATABASE_URL
  // replaces its address.
  static RealtimeDatabaseSettings Load(const engine::ResourceStore& resources, engine::GetEnvFunction getEnv);
};

void from_json(const nlohmann::json& json, RealtimeDatabaseSettings& settings);

}  // namespace platform
