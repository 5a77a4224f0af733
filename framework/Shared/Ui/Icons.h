#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "engine/core/TypeName.h"
#include "engine/resources/ResourceStore.h"

namespace Corvath::Ui {

// The icon assets of the process, one per asset type, each read from "Ui/Icons/" + the type's class name.
// Main thread only.
class Icons {
 public:
  static constexpr const char* Folder = "Ui/Icons/";

  // Reads the asset (ResourceError when it is missing or does not match T) and replaces an earlier one.
  template <class T>
  static void Register(const engine::ResourceStore& resources) {
    auto asset = std::make_shared<const T>(resources.LoadSettings<T>(PathOf(engine::TypeName<T>())));
    Table()[typeid(T)] = std::move(asset);
  }

  // Null when the stored entry is empty; std::out_of_range for a type never registered.
  template <class T>
  static std::shared_ptr<const T> Get() {
    const auto found = Table().find(typeid(T));
    if (found == Table().end()) throw std::out_of_range("No icons registered of type " + engine::TypeName<T>());
    return std::static_pointer_cast<const T>(found->second);
  }

  // The registered DefaultIcons' null icon (a sprite name); std::out_of_range before they are registered.
  static std::string NullImage();

  // "Ui/Icons/" + the last part of a qualified type name.
  static std::string PathOf(const std::string& typeName);

 private:
  static std::map<std::type_index, std::shared_ptr<const void>>& Table();
};

}  // namespace Corvath::Ui
