/*
 * Writes order, level, settings and area records as JSON and reads such records from it. The
 * readers hand the work to ReadContentRecord with a phrase for the kind of value, while the
 * writers list the members by hand, so a new field in a record must also be added to its ToJson
 * here or it is lost on writing. The straight and sort orders nest the JSON of ModeLevelsOrder;
 * MordaneLevelsOrder is only read here.
 */
#include "tools/levelgen/LevelOrders.h"

#include <cmath>

#include "tools/levelgen/ContentJson.h"

namespace levelgen {

using nlohmann::json;
using nlohmann::ordered_json;

ordered_json ToJson(const ModeLevelsOrder& order) {
  return ordered_json{{"TutorialLevelsOrder", order.TutorialLevelsOrder}, {"MainLevelsOrder", order.MainLevelsOrder}};
}

ordered_json ToJson(const StraightLevelsOrder& order) {
  ordered_json value{{"CyclingEnabled", order.CyclingEnabled},
                     {"CyclingStartNumber", order.CyclingStartNumber},
                     {"RandomEnabled", order.RandomEnabled},
                     {"RandomStartNumber", order.RandomStartNumber}};
  // A mode's lists are written only when present, so an unset mode leaves no member at all instead
  // of a null or empty one.
  if (order.Mordane) {
    value["Mordane"] = ToJson(*order.Mordane);
  }
  if (order.Vantrel) {
    value["Vantrel"] = ToJson(*order.Vantrel);
  }
  return value;
}

ordered_json ToJson(const SortLevelsOrder& order) { return ordered_json{{"Vantrel", ToJson(order.Vantrel)}}; }

ordered_json ToJson(const LevelConfig& config) {
  return ordered_json{{"LevelId", config.LevelId},
                      {"AreaId", config.AreaId},
                      {"GatheredFigureId", config.GatheredFigureId},
                      {"CharactersAmount", config.CharactersAmount},
                      {"IsTutorial", config.IsTutorial}};
}

// Four decimals are kept: 0.3f widens to about 0.3000000119, scales to 3000.000119, rounds to 3000
// and is written as 0.3. Anything finer is lost, so 0.00004 becomes 0.
ordered_json ToJson(const LevelSettings& settings) {
  // Written with the few decimals they were given, not the float's binary tail.
  const auto seconds = [](float value) { return std::round(static_cast<double>(value) * 1e4) / 1e4; };
  return ordered_json{{"LevelLoadingDelay", seconds(settings.LevelLoadingDelay)},
                      {"LevelEndDelay", seconds(settings.LevelEndDelay)},
                      {"LevelFailDelay", seconds(settings.LevelFailDelay)},
                      {"LevelCompleteDelay", seconds(settings.LevelCompleteDelay)}};
}

ordered_json ToJson(const LevelAreas& areas) { return ordered_json{{"Mordane", areas.Mordane}, {"Sort", areas.Sort}}; }

StraightLevelsOrder StraightLevelsOrderFromJson(const json& value) {
  return ReadContentRecord<StraightLevelsOrder>(value, "a levels order");
}

MordaneLevelsOrder MordaneLevelsOrderFromJson(const json& value) {
  return ReadContentRecord<MordaneLevelsOrder>(value, "the shapes levels order");
}

SortLevelsOrder SortLevelsOrderFromJson(const json& value) {
  return ReadContentRecord<SortLevelsOrder>(value, "the sort levels order");
}

LevelConfig LevelConfigFromJson(const json& value) { return ReadContentRecord<LevelConfig>(value, "a level record"); }

LevelSettings LevelSettingsFromJson(const json& value) {
  return ReadContentRecord<LevelSettings>(value, "the level settings");
}

LevelAreas LevelAreasFromJson(const json& value) { return ReadContentRecord<LevelAreas>(value, "the level areas"); }

}  // namespace levelgen
