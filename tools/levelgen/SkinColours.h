#pragma once

#include <filesystem>

namespace levelgen {

// How many colours the shop's skins give each mode's ids: the fewest of any skin of the group, as a level
// has to look right in every skin the player can apply.
struct SkinColours {
  int cubeSkinColours = 0;   // sort colour ids
  int blockSkinColours = 0;  // shapes piece numbers
};

// Read from the skin assets under resources/Settings/Shop; a missing or malformed asset is a ContentError.
SkinColours ReadSkinColours(const std::filesystem::path& resources);

}  // namespace levelgen
