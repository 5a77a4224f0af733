#pragma once

#include "engine/io/Environment.h"
#include "engine/resources/ResourceStore.h"

namespace platform {

// Loads the settings of a service reached at an address: the settings asset at `Settings::Path` when there is
// one (defaults otherwise), with its `url` replaced by the environment variable `Settings::UrlVariable` when
// that is set and not empty.
template <class Settings>
Settings LoadServiceAddressSettings(const engine::ResourceStore& resources, engine::GetEnvFunction getEnv) {
  Settings settings;
  if (resources.Exists(Settings::Path)) settings = resources.LoadSettings<Settings>(Settings::Path);
  if (const char* url = getEnv(Settings::UrlVariable); url != nullptr && *url != '\0') settings.url = url;
  return settings;
}

}  // namespace platform
