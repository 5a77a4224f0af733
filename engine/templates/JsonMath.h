#pragma once

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

// JSON forms of the engine's value types, as templates and settings assets write them:
// vectors as arrays ([x, y] or [x, y, z]; a missing z is 0), colours as [r, g, b] / [r, g, b, a] in 0..1
// or as "#RRGGBB" / "#RRGGBBAA" text.
namespace engine {

void from_json(const nlohmann::json& json, Vector2& value);
void to_json(nlohmann::json& json, const Vector2& value);
void from_json(const nlohmann::json& json, Vector3& value);
void to_json(nlohmann::json& json, const Vector3& value);
void from_json(const nlohmann::json& json, Color& value);
void to_json(nlohmann::json& json, const Color& value);

}  // namespace engine
