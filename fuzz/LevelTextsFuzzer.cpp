// The level texts through the forms the game and the level validator read them in. A text of the wrong
// form is a ContentError from the validator's readers, or an exception from the game's record reader, which
// the validator reports against the level's id; anything else would stop it.
#include <exception>

#include <nlohmann/json.hpp>

#include "framework/configs/ConfigJson.h"
#include "fuzz/FuzzSupport.h"
#include "game/SortGame/Rules/SortLevelPreparation.h"
#include "game/SortGame/SortModeConfigs.h"
#include "tools/levelgen/ConfigTextTable.h"
#include "tools/levelgen/ContentJson.h"
#include "tools/levelgen/GatheredFigure.h"
#include "tools/levelgen/LevelOrders.h"
#include "tools/levelgen/SortState.h"

namespace {

using nlohmann::json;

template <class Read>
void Try(Read read) {
  try {
    read();
  } catch (const levelgen::ContentError&) {
  }
}

template <class Read>
void TryGameReader(Read read) {
  try {
    read();
  } catch (const std::exception&) {
  }
}

// Every form, of the text itself and of each element of a list (the prefix keys hold lists of records).
void ReadEveryForm(const json& value) {
  using namespace levelgen;
  TryGameReader([&] { Corvath::Configs::ReadJson<Game::LevelsBlock>(value); });
  TryGameReader([&] {
    const auto level = Corvath::Configs::ReadJson<Game::LevelContent>(value);
    Game::SortLevelPreparation::CheckPlayable(level);
    PlayedGlasses(level);
  });
  Try([&] { PiecesOf(GatheredFigureFromJson(value)); });
  Try([&] { StraightLevelsOrderFromJson(value); });
  Try([&] { MordaneLevelsOrderFromJson(value); });
  Try([&] { SortLevelsOrderFromJson(value); });
  Try([&] { LevelConfigFromJson(value); });
  Try([&] { LevelSettingsFromJson(value); });
  Try([&] { LevelAreasFromJson(value); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(fuzzing::AsText(data, size));
  levelgen::ConfigTextTable table;
  table.Add("SortLevels_1", text);
  Try([&] { table.GetMultiConfigOf("sortlevels_"); });

  const json value = json::parse(text, nullptr, false);
  if (value.is_discarded()) return 0;
  ReadEveryForm(value);
  if (value.is_array()) {
    for (const auto& item : value) ReadEveryForm(item);
  }
  return 0;
}
