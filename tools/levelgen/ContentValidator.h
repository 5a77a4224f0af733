#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/levelgen/ConfigTextTable.h"
#include "tools/levelgen/LevelOrders.h"
#include "tools/levelgen/SkinColours.h"

namespace levelgen {

struct ValidationReport {
  std::vector<std::string> errors;  // each names the key and, where there is one, the level id
  int sortLevels = 0;
  int shortestProofs = 0;
  int shapesFigures = 0;
  std::vector<int> sortLengths;  // shortest (or proven) solution length, by sort level number

  bool Passed() const { return errors.empty(); }
};

// Reads the level texts through the same forms the game reads and checks them: every sort level proven
// solvable (within its moves limit), the two sort tutorials' guided pours, every shapes figure covered
// exactly by pieces that fit the board and the tray, every order naming only existing ids, and sort
// difficulty that does not fall from one hundred levels to the next. Colour ids and piece numbers must
// stay below the skins' colour counts.
ValidationReport ValidateContent(const ConfigTextTable& configs, const std::optional<LevelAreas>& areas,
                                 const SkinColours& colours);

// The same over a resource store folder: its "Configs/" texts, its list of level areas and its skins.
ValidationReport ValidateResources(const std::filesystem::path& resources);

}  // namespace levelgen
