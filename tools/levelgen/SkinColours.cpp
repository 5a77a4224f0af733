/*
 * Finds, for the sort cubes and the shapes blocks, how many colours the poorest skin of the shop
 * asset offers. Both assets go through one template, and each failure to open, parse or convert
 * one becomes a ContentError that names the path.
 */
#include "tools/levelgen/SkinColours.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/Shop/Settings/ShopSkinSettings.h"
#include "game/Shop/Skins/SkinLook.h"
#include "tools/levelgen/ContentJson.h"

namespace levelgen {
namespace {

template <class TSettings>
int FewestColours(const std::filesystem::path& resources, const char* asset) {
  const auto path = resources / "Settings" / "Shop" / (std::string(asset) + ".json");
  std::ifstream input(path, std::ios::binary);
  if (!input) throw ContentError(path.string() + ": cannot be read");
  std::ostringstream text;
  text << input.rdbuf();
  TSettings settings;
  // Parse errors and wrong field types are both caught here, so callers need to handle one
  // exception type.
  try {
    settings = nlohmann::json::parse(text.str()).get<TSettings>();
  } catch (const std::exception& error) {
    throw ContentError(path.string() + ": " + error.what());
  }
  // Without this an empty list would return the largest int, as if colours were unlimited.
  if (settings.Items.empty()) throw ContentError(path.string() + ": holds no skin");
  int fewest = std::numeric_limits<int>::max();
  for (const auto& entry : settings.Items) {
    fewest = std::min(fewest, Game::Shop::CubeSkinLooks::Count(entry.skin.Materials, entry.skin.Sprites));
  }
  return fewest;
}

}  // namespace

SkinColours ReadSkinColours(const std::filesystem::path& resources) {
  return {FewestColours<Game::Shop::ShopSortCubesSettings>(resources, "ShopSortCubesSettings"),
          FewestColours<Game::Shop::ShopShapesBlocksSettings>(resources, "ShopShapesBlocksSettings")};
}

}  // namespace levelgen
