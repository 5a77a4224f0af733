/*
 * Tries a direct lookup, then a linear scan; the result points into the caller's object and must
 * not outlive it.
 */
#include "engine/core/JsonMember.h"

#include "engine/core/Text.h"

namespace engine {

const nlohmann::json* FindMemberIgnoringCase(const nlohmann::json& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  if (const auto exact = object.find(name); exact != object.end()) return &*exact;
  // With "ID" and "Id" present, asking for "id" gives "ID", the first in key order.
  for (const auto& [memberName, value] : object.items()) {
    if (EqualsIgnoringCase(memberName, name)) return &value;
  }
  return nullptr;
}

}  // namespace engine
