#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

// The member `name` of a JSON object, matched exactly first and then ignoring letter case (ASCII); null
// when there is none or `object` is no object. A member whose value is null is returned as it is.
const nlohmann::json* FindMemberIgnoringCase(const nlohmann::json& object, std::string_view name);

}  // namespace engine
