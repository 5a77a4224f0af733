/*
 * Indexes the sprite definitions of a folder's JSON sheets, then makes each sprite when it is
 * first asked for. The constructor fills definitions_ without drawing or decoding. Find looks in
 * made_ first, then turns a definition into a sprite through Make, which cuts it from an image
 * file or has SpriteStyles draw it. Errors in a definition travel as exceptions up to Find, which
 * logs them and returns null; Get then answers with the placeholder.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SpriteStyles.h"

namespace engine {
namespace {

const Logger kLog{"Sprites"};

PixelBounds RegionOf(const nlohmann::json& json, const FrameBuffer& texture) {
  if (!json.contains("rect")) return texture.Bounds();
  const auto& r = json["rect"];
  if (!r.is_array() || r.size() != 4 || !std::all_of(r.begin(), r.end(), [](const auto& v) { return v.is_number_integer(); })) {
    throw SpriteDefinitionError("'rect' must be [x, y, width, height]");
  }
  // The sheet gives a position and a size, while PixelBounds holds two corners: [2, 0, 2, 2]
  // becomes {2, 0, 4, 2}.
  const PixelBounds region{r[0].get<int>(), r[1].get<int>(), r[0].get<int>() + r[2].get<int>(),
                           r[1].get<int>() + r[3].get<int>()};
  // Intersecting changes a region that sticks out of the image even by one pixel, so a partial
  // overlap is refused rather than trimmed.
  if (region.Empty() || region.Intersect(texture.Bounds()) != region) {
    throw SpriteDefinitionError("'rect' lies outside the image");
  }
  return region;
}

}  // namespace

Sprite SpriteLibrary::MakePlaceholder() {
  constexpr int kSize = 16;
  auto texture = std::make_shared<FrameBuffer>(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Cells are 4 pixels wide: (0, 0) gives 0 + 0, even and magenta, and (4, 0) gives 1 + 0, odd
      // and black.
      const bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
      texture->Set(x, y, magenta ? Rgba8{255, 0, 255, 255} : Rgba8{0, 0, 0, 255});
    }
  }
  return {"placeholder", texture, texture->Bounds(), {}, std::nullopt};
}

SpriteLibrary::SpriteLibrary(const ResourceStore& resources, std::string folder)
    : resources_(resources), placeholder_(MakePlaceholder()) {
  for (const std::string& path : resources_.ListRecursive(folder)) {
    if (resources_.FileOf(path).extension() == ".json") IndexSheet(path);
  }
}

void SpriteLibrary::IndexSheet(const std::string& sheet) {
  try {
    const nlohmann::json json = resources_.LoadJson(sheet);
    if (!json.contains("sprites") || !json["sprites"].is_array()) {
      kLog.Error("Sprite sheet '" + sheet + "' has no \"sprites\" list");
      return;
    }
    for (const auto& definition : json["sprites"]) {
      // Only the name is checked while indexing. The other keys are read when the sprite is made,
      // so a bad one costs that sprite alone, and a nameless entry does not stop the rest of its
      // sheet.
      if (!definition.is_object() || !definition.contains("name") || !definition["name"].is_string()) {
        kLog.Error("Sprite sheet '" + sheet + "' has a sprite without a name");
        continue;
      }
      const std::string name = definition["name"].get<std::string>();
      if (definitions_.contains(name)) {
        kLog.Warning("Sprite '" + name + "' of '" + sheet + "' replaces the one of '" + definitions_[name].sheet + "'");
      }
      // The definition indexed last wins, so with duplicate names the order in which the sheets
      // are listed decides.
      definitions_[name] = {sheet, definition};
    }
  } catch (const ResourceError& error) {
    kLog.Error(error.what());
  }
}

const Sprite* SpriteLibrary::Find(std::string_view name) {
  // Made sprites come first, so one given to Add hides a sheet definition of the same name.
  if (auto it = made_.find(name); it != made_.end()) return &it->second;
  auto definition = definitions_.find(name);
  if (definition == definitions_.end()) return nullptr;
  try {
    const std::string key(name);
    // Map nodes do not move when others are inserted, so the returned pointer stays good until
    // Remove erases this sprite; an Add under the same name changes what it points to.
    return &made_.emplace(key, Make(key, definition->second)).first->second;
  } catch (const std::exception& error) {
    // Nothing is stored for a failed sprite, so each later Find tries again, though only the first
    // failure is logged.
    ReportOnce(std::string(name), "Sprite '" + std::string(name) + "' of '" + definition->second.sheet +
                                      "' cannot be made: " + error.what());
    return nullptr;
  }
}

const Sprite& SpriteLibrary::Get(std::string_view name) {
  if (const Sprite* sprite = Find(name)) return *sprite;
  // A name that has a definition was already reported by Find, with the reason it failed.
  if (!definitions_.contains(name)) ReportOnce(std::string(name), "Missing sprite '" + std::string(name) + "'");
  return placeholder_;
}

void SpriteLibrary::Add(Sprite sprite) {
  // The key is copied out first, because the sprite itself is moved into the map by the same call.
  std::string name = sprite.name;
  made_.insert_or_assign(std::move(name), std::move(sprite));
}

bool SpriteLibrary::Remove(std::string_view name) {
  const auto made = made_.find(name);
  if (made == made_.end()) return false;
  // The definition is left in place, which is why a sheet's sprite can be made again.
  made_.erase(made);
  return true;
}

std::vector<std::string> SpriteLibrary::Names() const {
  // The set merges names found in both maps, as a made sheet sprite is, and sorts the result.
  std::set<std::string> names;
  for (const auto& [name, definition] : definitions_) names.insert(name);
  for (const auto& [name, sprite] : made_) names.insert(name);
  return {names.begin(), names.end()};
}

Sprite SpriteLibrary::Make(const std::string& name, const Definition& definition) {
  // "file" takes precedence: a definition that also has a "style" is cut from the image.
  if (definition.json.contains("file")) return FromFile(name, definition.json);
  return SpriteStyles::Draw(name, definition.json);
}

Sprite SpriteLibrary::FromFile(const std::string& name, const nlohmann::json& json) {
  if (!json["file"].is_string()) throw SpriteDefinitionError("'file' must be a resource path");
  auto texture = Texture(json["file"].get<std::string>());
  // The image must be loaded before the region, which is checked against its bounds. uniformColor
  // stays unset, so even a one-coloured file sprite is drawn from its texture.
  Sprite sprite{name, texture, RegionOf(json, *texture), {}, std::nullopt};
  sprite.borders = ParseSliceBorders(json, {});
  return sprite;
}

std::shared_ptr<const FrameBuffer> SpriteLibrary::Texture(const std::string& file) {
  // Sprites cut from the same file share one decoded image, so an atlas is decoded once however
  // many sprites use it.
  if (auto it = textures_.find(file); it != textures_.end()) return it->second;
  auto texture = std::make_shared<const FrameBuffer>(ImageCodec::Decode(resources_.LoadBytes(file), "'" + file + "'"));
  textures_.emplace(file, texture);
  return texture;
}

void SpriteLibrary::ReportOnce(const std::string& name, const std::string& message) {
  // The name alone is remembered, so a different error for the same sprite later on is not logged.
  if (reported_.insert(name).second) kLog.Error(message + "; drawing a placeholder");
}

}  // namespace engine
