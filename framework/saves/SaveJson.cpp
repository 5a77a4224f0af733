/*
 * Refuses JSON that is not an object, naming the expected type and the kind found.
 */
#include "framework/saves/SaveJson.h"

namespace Corvath::Saves::SaveJson {

void RequireObject(const Json& json, std::string_view typeName) {
  if (!json.is_object()) {
    throw SaveFormatError(std::string(typeName) + " must be an object, found " + std::string(json.type_name()));
  }
}

}  // namespace Corvath::Saves::SaveJson
