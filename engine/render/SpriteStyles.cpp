/*
 * Draws sprites from JSON style definitions and parses the colours and slice borders they contain.
 * SpriteStyles::Draw reads size and colour into a Shape, then picks a style. The rounded, circle
 * and border styles describe themselves as a function giving the coverage at a point, which
 * Rasterize evaluates at every pixel centre and turns into alpha; solid and gradient fill their
 * textures directly. Wrong values throw SpriteDefinitionError, so a definition gives a whole
 * sprite or none.
 */
#include "engine/render/SpriteStyles.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

using Coverage = std::function<float(float x, float y)>;  // 0..1 at a pixel centre

// Gives -1 for a character that is no hexadecimal digit, which callers must check before combining
// digits.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Signed distance to a box with rounded corners centred at the origin (negative inside).
float RoundedBoxDistance(float px, float py, float halfWidth, float halfHeight, float radius) {
  // A radius beyond half the shorter side would make the corners overlap, so 16 on a 40 x 20 box
  // becomes 10.
  radius = std::clamp(radius, 0.0f, std::min(halfWidth, halfHeight));
  const float qx = std::fabs(px) - halfWidth + radius;
  const float qy = std::fabs(py) - halfHeight + radius;
  // Only the positive parts count towards the distance outside; the min below adds the negative
  // depth when the point lies within the inner box. For the 40 x 20 box with radius 10, the corner
  // pixel at (-19.5, -9.5) gives qx = qy = 9.5, so 13.4 + 0 - 10 = 3.4, outside.
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Spreads the edge over one pixel: a distance of 0 gives 0.5, half a pixel inside gives 1 and half
// a pixel outside gives 0. This smooths the outline.
float CoverageOf(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

struct Shape {
  int width;
  int height;
  Color color;
};

float Number(const nlohmann::json& definition, const char* key, float fallback) {
  // The fallback serves a missing key only; a value of the wrong type throws instead of being
  // replaced silently.
  if (!definition.contains(key)) return fallback;
  if (!definition[key].is_number()) throw SpriteDefinitionError(std::string("'") + key + "' must be a number");
  return definition[key].get<float>();
}

Color ColorOf(const nlohmann::json& definition, const char* key, Color fallback) {
  if (!definition.contains(key)) return fallback;
  if (!definition[key].is_string()) throw SpriteDefinitionError(std::string("'") + key + "' must be a colour text");
  return ParseHexColor(definition[key].get<std::string>());
}

Shape ShapeOf(const nlohmann::json& definition) {
  Shape shape{64, 64, ColorOf(definition, "color", Color::White())};
  if (definition.contains("size")) {
    const auto& size = definition["size"];
    if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() || !size[1].is_number_integer()) {
      throw SpriteDefinitionError("'size' must be [width, height]");
    }
    shape.width = size[0].get<int>();
    shape.height = size[1].get<int>();
    // Keeping both sides at 1 or more also keeps the half sizes above zero, which the circle style
    // divides by.
    if (shape.width <= 0 || shape.height <= 0 || shape.width > 4096 || shape.height > 4096) {
      throw SpriteDefinitionError("'size' must be between 1 and 4096 pixels");
    }
  }
  return shape;
}

std::shared_ptr<FrameBuffer> Rasterize(const Shape& shape, const Coverage& coverage) {
  auto texture = std::make_shared<FrameBuffer>(shape.width, shape.height);
  const Rgba8 colour = Rgba8::From(shape.color);
  const float cx = shape.width / 2.0f;
  const float cy = shape.height / 2.0f;
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      // Coverage functions expect coordinates measured from the middle of the sprite, so the
      // centre is subtracted here.
      const float amount = coverage(x + 0.5f - cx, y + 0.5f - cy);
      if (amount <= 0) continue;
      // Only alpha falls off at an edge, while the colour stays whole: an opaque colour at
      // coverage 0.5 gets alpha 128.
      texture->Set(x, y, {colour.r, colour.g, colour.b, static_cast<std::uint8_t>(std::lround(colour.a * amount))});
    }
  }
  return texture;
}

std::shared_ptr<FrameBuffer> Gradient(const Shape& shape, const nlohmann::json& definition) {
  const Color from = ColorOf(definition, "from", Color::White());
  // The default end is white with no alpha, not clear black, so a fade of white does not darken on
  // its way out.
  const Color to = ColorOf(definition, "to", Color::White().WithAlpha(0));
  const std::string direction = definition.value("direction", "vertical");
  if (direction != "vertical" && direction != "horizontal") {
    throw SpriteDefinitionError("'direction' must be \"vertical\" or \"horizontal\"");
  }
  auto texture = std::make_shared<FrameBuffer>(shape.width, shape.height);
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      // Taken at pixel centres, t never quite reaches 0 or 1: ten rows run from 0.05 to 0.95.
      const float t = direction == "vertical" ? (y + 0.5f) / shape.height : (x + 0.5f) / shape.width;
      // The "color" key tints the whole gradient; its default, white, leaves both ends as given.
      texture->Set(x, y, Rgba8::From(Color::Lerp(from, to, t) * shape.color));
    }
  }
  return texture;
}

SliceBorders Even(float border) { return {border, border, border, border}; }

}  // namespace

SliceBorders ParseSliceBorders(const nlohmann::json& definition, SliceBorders fallback) {
  // Borders come as all four values or none, so a caller's fallback is never mixed with values
  // from the sheet.
  if (!definition.contains("borders")) return fallback;
  const auto& b = definition["borders"];
  if (!b.is_array() || b.size() != 4 || !std::all_of(b.begin(), b.end(), [](const auto& v) { return v.is_number(); })) {
    throw SpriteDefinitionError("'borders' must be [left, top, right, bottom]");
  }
  return {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
}

Color ParseHexColor(const std::string& text) {
  // Seven characters are '#' and three channels, nine add an alpha. The length check also ensures
  // that the loop below finds both digits of each pair.
  if (text.size() != 7 && text.size() != 9) throw SpriteDefinitionError("bad colour '" + text + "'");
  if (text[0] != '#') throw SpriteDefinitionError("bad colour '" + text + "'");
  // Alpha starts opaque and is overwritten only by the nine-character form.
  std::uint8_t channels[4] = {0, 0, 0, 255};
  for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
    const int high = HexDigit(text[i]);
    const int low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) throw SpriteDefinitionError("bad colour '" + text + "'");
    channels[channel] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return Color::FromRgba8(channels[0], channels[1], channels[2], channels[3]);
}

Sprite SpriteStyles::Draw(const std::string& name, const nlohmann::json& definition) {
  const std::string style = definition.value("style", "");
  // Size and colour are read before the style is looked at, so a bad one fails under any style,
  // even one that ignores colour.
  Shape shape = ShapeOf(definition);
  Sprite sprite{name, nullptr, {}, {}, std::nullopt};
  const float halfWidth = shape.width / 2.0f;
  const float halfHeight = shape.height / 2.0f;
  if (style == "solid") {
    // A single colour needs no detail, so without a "size" 4 x 4 pixels replace the usual 64 x 64.
    if (!definition.contains("size")) shape.width = shape.height = 4;
    sprite.texture = std::make_shared<FrameBuffer>(shape.width, shape.height, Rgba8::From(shape.color));
    sprite.uniformColor = shape.color;
  } else if (style == "rounded") {
    const float radius = Number(definition, "radius", 16);
    sprite.texture = Rasterize(shape, [=](float x, float y) {
      return CoverageOf(RoundedBoxDistance(x, y, halfWidth, halfHeight, radius));
    });
    // The corners must not be stretched, so the borders take in the whole curve and one pixel
    // more: radius 10 gives 11.
    sprite.borders = Even(std::ceil(radius) + 1);
  } else if (style == "circle") {
    sprite.texture = Rasterize(shape, [=](float x, float y) {
      // Scaling each axis by its half size turns the ellipse into a unit circle, with 1 on the
      // outline.
      const float scaled = std::hypot(x / halfWidth, y / halfHeight);
      // Multiplying by the shorter half size brings the distance back to pixels. In a 10 x 10
      // sprite the corner pixel scales to about 1.27, which is 1.4 pixels outside and clear. For
      // an unequal size this is an approximation.
      return CoverageOf((scaled - 1) * std::min(halfWidth, halfHeight));
    });
  } else if (style == "border") {
    const float radius = Number(definition, "radius", 0);
    const float thickness = Number(definition, "thickness", 4);
    sprite.texture = Rasterize(shape, [=](float x, float y) {
      const float outer = CoverageOf(RoundedBoxDistance(x, y, halfWidth, halfHeight, radius));
      // The hollow is the same box drawn in by the thickness on each side, with its radius reduced
      // alike so that the rim stays even round the corners.
      const float inner = CoverageOf(RoundedBoxDistance(x, y, halfWidth - thickness, halfHeight - thickness,
                                                        std::max(radius - thickness, 0.0f)));
      // The ring is what the outer box covers and the inner does not. With size 20 and thickness
      // 3, a point 8.5 from the middle is 1.5 inside the outer edge and 1.5 outside the inner one,
      // so 1 - 0 = 1.
      return std::max(outer - inner, 0.0f);
    });
    // The larger of radius and thickness decides, so that both the curve and the rim lie in the
    // unstretched part.
    sprite.borders = Even(std::ceil(std::max(radius, thickness)) + 1);
  } else if (style == "gradient") {
    sprite.texture = Gradient(shape, definition);
  } else {
    throw SpriteDefinitionError("unknown style '" + style + "'");
  }
  sprite.region = sprite.texture->Bounds();
  // Borders given in the definition replace those the style worked out, so this must come after
  // the style has set its own.
  sprite.borders = ParseSliceBorders(definition, sprite.borders);
  return sprite;
}

}  // namespace engine
