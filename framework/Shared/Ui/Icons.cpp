/*
 * Derives an icon asset's path from its type name and holds the table that Register fills and Get
 * reads.
 */
#include "framework/Shared/Ui/Icons.h"

namespace Corvath::Ui {

std::string Icons::PathOf(const std::string& typeName) {
  // "A::B::MapIcons" gives "Ui/Icons/MapIcons"; a name without "::" is kept whole.
  const auto separator = typeName.rfind("::");
  return Folder + (separator == std::string::npos ? typeName : typeName.substr(separator + 2));
}

std::map<std::type_index, std::shared_ptr<const void>>& Icons::Table() {
  static std::map<std::type_index, std::shared_ptr<const void>> table;
  return table;
}

}  // namespace Corvath::Ui
