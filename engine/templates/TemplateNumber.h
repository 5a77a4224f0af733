#pragma once

#include <nlohmann/json.hpp>

namespace engine {

// A whole-number property of a template. A number outside int is an error (the instantiator names the node),
// never a conversion with an undefined result; a fraction is cut toward zero.
int TemplateInt(const nlohmann::json& value);

// The property `key` of `properties` as above, `fallback` when it is absent.
int TemplateInt(const nlohmann::json& properties, const char* key, int fallback);

}  // namespace engine
