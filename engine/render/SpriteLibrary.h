#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"
#include "engine/resources/ResourceStore.h"

namespace engine {

// The sprites of the sprite-sheet assets in a resource folder ("Sprites/" by default). A sheet is a JSON
// asset: {"sprites": [{"name": "button", "style": "rounded", ...}, {"name": "icon", "file": "Sprites/icons",
// "rect": [x, y, w, h]}, ...]}. Styles are described in SpriteStyles.h; a "file" sprite is a region (the
// whole image without "rect") of a PNG resource, with optional "borders". Sprites are drawn or decoded on
// first use and kept. A sprite that is unknown or cannot be made is logged once and shown as a placeholder.
// Main thread only.
class SpriteLibrary {
 public:
  explicit SpriteLibrary(const ResourceStore& resources, std::string folder = "Sprites");

  // nullptr when there is no usable sprite of that name.
  const Sprite* Find(std::string_view name);
  // The sprite, or the placeholder.
  const Sprite& Get(std::string_view name);
  const Sprite& Placeholder() const { return placeholder_; }
  // Magenta and black squares: impossible to mistake for artwork.
  static Sprite MakePlaceholder();
  // Adds or replaces a sprite made at run time.
  void Add(Sprite sprite);
  // Lets go of a sprite and its pixels: one added at run time is gone (false when there was none); one of a
  // sheet is made again on its next use.
  bool Remove(std::string_view name);
  std::vector<std::string> Names() const;

 private:
  struct Definition {
    std::string sheet;
    nlohmann::json json;
  };
  void IndexSheet(const std::string& sheet);
  Sprite Make(const std::string& name, const Definition& definition);
  Sprite FromFile(const std::string& name, const nlohmann::json& json);
  std::shared_ptr<const FrameBuffer> Texture(const std::string& file);
  void ReportOnce(const std::string& name, const std::string& message);

  const ResourceStore& resources_;
  std::map<std::string, Definition, std::less<>> definitions_;
  std::map<std::string, Sprite, std::less<>> made_;
  std::map<std::string, std::shared_ptr<const FrameBuffer>, std::less<>> textures_;
  std::set<std::string, std::less<>> reported_;
  Sprite placeholder_;
};

}  // namespace engine
