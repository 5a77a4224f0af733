#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/io/Environment.h"
#include "engine/resources/ResourceStore.h"

namespace platform {

// Where the remote configuration service answers. An empty address means no service: every fetch fails at
// once and the packaged defaults serve.
struct RemoteConfigSettings {
  static constexpr std::string_view Path = "Settings/RemoteConfigSettings";
  static constexpr const char* UrlVariable = "MORDANE_REMOTE_CONFIG_URL";

  std::string url;
  double fetchTimeoutSeconds = 30.0;
  // Far above every configuration text the game has together (about 0.6 MiB), far below what would hurt.
  std::size_t maxAnswerBytes = 8 * 1024 * 1024;

  // The settings asset when there is one (defaults otherwise); a non-empty MORDANE_REMOTE_CONFIG_URL
  // replaces its address.
  static RemoteConfigSettings Load(const engine::ResourceStore& resources, engine::GetEnvFunction getEnv);
};

void from_json(const nlohmann::json& json, RemoteConfigSettings& settings);

}  // namespace platform
