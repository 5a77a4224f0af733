#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteDefinitionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Draws the procedural sprite styles of a sprite sheet into textures:
//   {"style": "solid"}                                  a plain colour
//   {"style": "rounded", "radius": 20}                  a filled box with rounded corners
//   {"style": "circle"}                                 a filled circle (an ellipse in a non-square size)
//   {"style": "border", "radius": 16, "thickness": 6}   the outline of a (rounded) box
//   {"style": "gradient", "from": "#FFFFFFFF", "to": "#FFFFFF00", "direction": "vertical"}
// Each takes "size": [w, h] (pixels, default 64 x 64) and "color" ("#RRGGBB" or "#RRGGBBAA", default
// white, so that an image's colour tints it). Rounded boxes and borders slice by default so their corners
// keep their shape; "borders": [left, top, right, bottom] overrides that.
class SpriteStyles {
 public:
  // Throws SpriteDefinitionError for an unknown style or a malformed value.
  static Sprite Draw(const std::string& name, const nlohmann::json& definition);
};

// "borders": [left, top, right, bottom] of a definition, or `fallback` when it has none.
SliceBorders ParseSliceBorders(const nlohmann::json& definition, SliceBorders fallback);

// "#RRGGBB" or "#RRGGBBAA"; throws SpriteDefinitionError otherwise.
Color ParseHexColor(const std::string& text);

}  // namespace engine
