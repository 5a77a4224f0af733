#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform::analytics::testing {

// The calls a stand-in recorded, one JSON object per line of its file; none when there is no file.
inline std::vector<nlohmann::json> ReadRecordedCalls(const std::filesystem::path& file) {
  std::vector<nlohmann::json> calls;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) calls.push_back(nlohmann::json::parse(line));
  }
  return calls;
}

// The recorded calls of one kind ("logEvent", "setUserProperty", ...) and name, in order.
inline std::vector<nlohmann::json> CallsOf(const std::vector<nlohmann::json>& calls, std::string_view call,
                                           std::string_view name) {
  std::vector<nlohmann::json> found;
  std::copy_if(calls.begin(), calls.end(), std::back_inserter(found), [&](const nlohmann::json& recorded) {
    return recorded.at("call") == call && recorded.at("name") == name;
  });
  return found;
}

// The value of a recorded call's parameter, null when it has none of that key.
inline nlohmann::json ParameterOf(const nlohmann::json& call, std::string_view key) {
  for (const nlohmann::json& parameter : call.at("params")) {
    if (parameter.at("key") == key) return parameter.at("value");
  }
  return nullptr;
}

}  // namespace platform::analytics::testing
