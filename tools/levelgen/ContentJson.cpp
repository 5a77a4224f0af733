/*
 * Throws a ContentError naming the offending part when a JSON value has the wrong shape, before
 * callers touch its members.
 */
#include "tools/levelgen/ContentJson.h"

namespace levelgen {

void RequireObject(const nlohmann::json& value, std::string_view what) {
  if (!value.is_object()) {
    throw ContentError(std::string(what) + " is not a JSON object");
  }
}

void RequireArray(const nlohmann::json& value, std::string_view what) {
  if (!value.is_array()) {
    throw ContentError(std::string(what) + " is not a JSON array");
  }
}

}  // namespace levelgen
