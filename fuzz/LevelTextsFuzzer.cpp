// The level texts through the forms the game and the level validator read them in. A text of the wrong
// form is a ContentError, which the validator reports against its key; anything else would stop it.
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "tools/levelgen/ConfigTextTable.h"
#include "tools/levelgen/GatheredFigure.h"
#include "tools/levelgen/JsonFields.h"
#include "tools/levelgen/LevelContent.h"
#include "tools/levelgen/LevelOrders.h"

namespace {

using nlohmann::json;

template <class Read>
void Try(Read read) {
  try {
    read();
  } catch (const levelgen::ContentError&) {
  }
}

// Every form, of the text itself and of each element of a list (the prefix keys hold lists of records).
void ReadEveryForm(const json& value) {
  using namespace levelgen;
  Try([&] { LevelsBlockFromJson(value); });
  Try([&] { LevelContentFromJson(value).PlayedGlasses(); });
  Try([&] { PiecesOf(GatheredFigureFromJson(value)); });
  Try([&] { StraightLevelsOrderFromJson(value); });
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
