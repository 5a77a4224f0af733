// The level title of both modes' HUDs stays legible over the level background of every packaged skin: the
// WCAG contrast ratio between the title's text colour and what lies behind it (its plate laid over each
// pixel of the skin's backdrop) is at least 4.5:1.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/JsonMath.h"

namespace Game {
namespace {

using nlohmann::json;

// Undoes the sRGB encoding of one channel in 0 to 1, since luminance has to be summed from linear
// light. Values up to 0.04045 lie on the straight part of the curve; the rest follow the power of
// 2.4.
double Linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so white gives 1 and black 0; alpha plays no part.
double RelativeLuminance(const engine::Color& colour) {
  return 0.2126 * Linear(colour.r) + 0.7152 * Linear(colour.g) + 0.0722 * Linear(colour.b);
}

// The order of the arguments does not matter. Equal colours give 1 and black against white gives
// 1.05 / 0.05 = 21; the added 0.05 also keeps black from dividing by zero.
double ContrastRatio(const engine::Color& first, const engine::Color& second) {
  const double a = RelativeLuminance(first);
  const double b = RelativeLuminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// `top` drawn over the opaque `bottom`.
engine::Color Over(const engine::Color& top, const engine::Color& bottom) {
  // Mixes the encoded channels, not linear light. Half-transparent black over white gives 0 * 0.5
  // + 1 * 0.5 = 0.5, and a top with alpha 0 leaves the bottom colour as it was.
  const auto mix = [&](float t, float b) { return t * top.a + b * (1 - top.a); };
  return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 1};
}

engine::Color Times(const engine::Color& a, const engine::Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The node at the slash-separated path of child names below `root`.
const json& NodeAt(const json& root, const std::string& path) {
  const json* node = &root;
  std::size_t from = 0;
  while (from <= path.size()) {
    // Without a further slash, find gives npos, which is clamped to the path's length; unclamped,
    // slash + 1 would wrap to 0 and restart the walk. For Safe/LevelNumber, from goes 0, 5, 17,
    // and 17 is past the length of 16, which ends the loop.
    const std::size_t slash = std::min(path.find('/', from), path.size());
    const std::string name = path.substr(from, slash - from);
    const json& children = node->at("children");
    const auto found =
        std::find_if(children.begin(), children.end(), [&](const json& child) { return child["name"] == name; });
    if (found == children.end()) throw std::runtime_error("no node " + path);
    node = &*found;
    from = slash + 1;
  }
  return *node;
}

// Returns the first component of that type, or null. The pointer leads into the node's own JSON,
// so the document must outlive it.
const json* ComponentOf(const json& node, const std::string& type) {
  for (const json& component : node.at("components")) {
    if (component["type"] == type) return &component;
  }
  return nullptr;
}

engine::Color ColourOf(const json& component) {
  // White is the neutral tint: Times by it changes nothing.
  return component.contains("color") ? component["color"].get<engine::Color>() : engine::Color::White();
}

// Every colour the skin's backdrop shows: each opaque pixel of its sprite, tinted by its renderer.
std::vector<engine::Color> BackdropColours(const engine::ResourceStore& resources, engine::SpriteLibrary& sprites,
                                           const std::string& skinTemplate) {
  const json background = resources.LoadJson(skinTemplate);
  const json* renderer = ComponentOf(NodeAt(background, "Backdrop"), "SpriteRenderer");
  if (renderer == nullptr) throw std::runtime_error(skinTemplate + " has no backdrop sprite");
  const engine::Sprite* sprite = sprites.Find((*renderer)["sprite"].get<std::string>());
  if (sprite == nullptr) throw std::runtime_error(skinTemplate + "'s backdrop sprite is missing");
  const engine::Color tint = ColourOf(*renderer);
  std::vector<engine::Color> colours;
  for (int y = sprite->region.y0; y < sprite->region.y1; ++y) {
    for (int x = sprite->region.x0; x < sprite->region.x1; ++x) {
      const engine::Rgba8 pixel = sprite->texture->At(x, y);
      // Over takes its bottom colour as opaque, so translucent pixels are left out.
      if (pixel.a < 255) continue;
      colours.push_back(Times(engine::Color::FromRgba8(pixel.r, pixel.g, pixel.b, pixel.a), tint));
    }
  }
  return colours;
}

TEST(LevelTitleContrast, TheTitleIsLegibleOverEveryBackgroundSkin) {
  const engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
  engine::SpriteLibrary sprites(resources);
  std::vector<std::string> skins;
  const json backgrounds = resources.LoadJson("Settings/Shop/ShopBackgroundsSettings");
  for (const json& item : backgrounds["Items"]) {
    skins.push_back(item["skin"]["Template"]);
  }
  // With an empty list the loops below would check nothing and still pass.
  ASSERT_GE(skins.size(), 2u);
  for (const char* hud : {"UI/SortProgressWindow", "UI/MordaneProgressWindow"}) {
    const json window = resources.LoadJson(hud);
    const json& title = NodeAt(window, "Safe/LevelNumber");
    const json* text = ComponentOf(title, "Text");
    ASSERT_NE(text, nullptr) << hud;
    const engine::Color textColour = ColourOf(*text);
    // A plate under the text lies between it and the backdrop.
    const json* plate = ComponentOf(title, "Image");
    // Without a plate, alpha 0 makes Over return the backdrop's own channels.
    const engine::Color plateColour = plate != nullptr ? ColourOf(*plate) : engine::Color{0, 0, 0, 0};
    for (const std::string& skin : skins) {
      const std::vector<engine::Color> backdrop = BackdropColours(resources, sprites, skin);
      ASSERT_FALSE(backdrop.empty()) << skin;
      // Starts far above the 21 of black on white, so the first pixel replaces it. An empty
      // backdrop would leave it there and pass, which is why that case fails beforehand.
      double worst = 1e9;
      for (const engine::Color& colour : backdrop) {
        worst = std::min(worst, ContrastRatio(textColour, Over(plateColour, colour)));
      }
      EXPECT_GE(worst, 4.5) << hud << " over " << skin;
    }
  }
}

}  // namespace
}  // namespace Game
