#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/TypeName.h"
#include "engine/di/DiContainer.h"
#include "engine/resources/ResourceStore.h"

namespace Corvath::Commands {

// Designer settings assets: bound as one instance each, loaded from the resource store when the container
// finishes installing, at "<folder>/<the type's short name>".
class BinderExtensions {
 public:
  static constexpr std::string_view SettingsPath = "Settings";

  // `folder` empty: SettingsPath.
  template <class TSettings>
  static std::string SettingsAssetPath(std::string_view folder = {}) {
    return std::string(folder.empty() ? SettingsPath : folder) + "/" + ShortName(engine::TypeName<TSettings>());
  }

  // Binds TSettings and every listed contract to the loaded asset; a missing or malformed asset fails the
  // container's installation.
  template <class TSettings, class... Contracts>
  static void FromResourceSettings(engine::DiContainer& container, std::string_view folder = {}) {
    container.Bind<TSettings, Contracts...>()
        .FromMethod([path = SettingsAssetPath<TSettings>(folder)](engine::DiContainer& c) {
          return std::make_shared<TSettings>(c.Resolve<engine::ResourceStore>()->LoadSettings<TSettings>(path));
        })
        .AsSingle()
        .NonLazy();
  }

  // The name without its namespaces.
  static std::string ShortName(std::string_view typeName);
};

}  // namespace Corvath::Commands
