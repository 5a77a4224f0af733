#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/TypeName.h"
#include "engine/di/TypeId.h"
#include "engine/resources/ResourceStore.h"
#include "framework/Scripts/Flow/BinderExtensions.h"

namespace Corvath::Ui {

// The icon set every screen may fall back on.
struct DefaultIcons {
  std::string nullIcon;  // a sprite name
};
void from_json(const nlohmann::json& json, DefaultIcons& icons);

// Asking the registry for an icon set that was never registered.
class IconSetNotRegistered : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The icon sets of the run, each a settings asset at "Ui/Icons/" + its class name. Lives for the process;
// main thread only.
class Icons {
 public:
  static constexpr std::string_view Folder = "Ui/Icons";

  // Loads the set (replacing an earlier one); a set without an asset is registered empty.
  template <class T>
  static void Register(const engine::ResourceStore& resources) {
    const std::string path = Commands::BinderExtensions::SettingsAssetPath<T>(Folder);
    std::shared_ptr<const void> set;
    if (resources.Exists(path)) {
      set = std::make_shared<const T>(resources.LoadSettings<T>(path));
    } else {
      ReportMissing(path);
    }
    IconsObjects()[engine::TypeId::Of<T>()] = std::move(set);
  }

  // The registered set, or null when it was registered empty. Throws IconSetNotRegistered otherwise.
  template <class T>
  static const T* Get() {
    const auto found = IconsObjects().find(engine::TypeId::Of<T>());
    if (found == IconsObjects().end()) {
      throw IconSetNotRegistered("Icon set " + engine::TypeName<T>() + " is not registered");
    }
    return static_cast<const T*>(found->second.get());
  }

  // The registered DefaultIcons' null icon; no sprite when that set is empty.
  static std::string NullImage();

 private:
  static std::unordered_map<engine::TypeId, std::shared_ptr<const void>>& IconsObjects();
  static void ReportMissing(const std::string& path);
};

}  // namespace Corvath::Ui
