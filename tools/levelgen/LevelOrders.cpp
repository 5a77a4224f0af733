#include "tools/levelgen/LevelOrders.h"

#include <cmath>

#include "tools/levelgen/JsonFields.h"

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
  if (order.Mordane) {
    value["Mordane"] = ToJson(*order.Mordane);
  }
  if (order.Vantrel) {
    value["Vantrel"] = ToJson(*order.Vantrel);
  }
  return value;
}

ordered_json ToJson(const SortLevelsOrder& order) {
  ordered_json value = ordered_json::object();
  if (order.Vantrel) {
    value["Vantrel"] = ToJson(*order.Vantrel);
  }
  return value;
}

ordered_json ToJson(const LevelConfig& config) {
  return ordered_json{{"LevelId", config.LevelId},
                      {"AreaId", config.AreaId},
                      {"GatheredFigureId", config.GatheredFigureId},
                      {"CharactersAmount", config.CharactersAmount},
                      {"IsTutorial", config.IsTutorial}};
}

ordered_json ToJson(const LevelSettings& settings) {
  // Written with the few decimals they were given, not the float's binary tail.
  const auto seconds = [](float value) { return std::round(static_cast<double>(value) * 1e4) / 1e4; };
  return ordered_json{{"LevelLoadingDelay", seconds(settings.LevelLoadingDelay)},
                      {"LevelEndDelay", seconds(settings.LevelEndDelay)},
                      {"LevelFailDelay", seconds(settings.LevelFailDelay)},
                      {"LevelCompleteDelay", seconds(settings.LevelCompleteDelay)}};
}

ordered_json ToJson(const LevelAreas& areas) { return ordered_json{{"Mordane", areas.Mordane}, {"Sort", areas.Sort}}; }

namespace {

std::optional<ModeLevelsOrder> ModeOrderFromJson(const json& object, const char* name) {
  const auto* value = JsonFields::Find(object, name);
  if (value == nullptr) {
    return std::nullopt;
  }
  JsonFields::RequireObject(*value, std::string("\"") + name + "\"");
  ModeLevelsOrder order;
  JsonFields::Read(*value, "TutorialLevelsOrder", order.TutorialLevelsOrder);
  JsonFields::Read(*value, "MainLevelsOrder", order.MainLevelsOrder);
  return order;
}

}  // namespace

StraightLevelsOrder StraightLevelsOrderFromJson(const json& value) {
  JsonFields::RequireObject(value, "a levels order");
  StraightLevelsOrder order;
  JsonFields::Read(value, "CyclingEnabled", order.CyclingEnabled);
  JsonFields::Read(value, "CyclingStartNumber", order.CyclingStartNumber);
  JsonFields::Read(value, "RandomEnabled", order.RandomEnabled);
  JsonFields::Read(value, "RandomStartNumber", order.RandomStartNumber);
  order.Mordane = ModeOrderFromJson(value, "Mordane");
  order.Vantrel = ModeOrderFromJson(value, "Vantrel");
  return order;
}

SortLevelsOrder SortLevelsOrderFromJson(const json& value) {
  JsonFields::RequireObject(value, "the sort levels order");
  return SortLevelsOrder{ModeOrderFromJson(value, "Vantrel")};
}

LevelConfig LevelConfigFromJson(const json& value) {
  JsonFields::RequireObject(value, "a level record");
  LevelConfig config;
  JsonFields::Read(value, "LevelId", config.LevelId);
  JsonFields::Read(value, "AreaId", config.AreaId);
  JsonFields::Read(value, "GatheredFigureId", config.GatheredFigureId);
  JsonFields::Read(value, "CharactersAmount", config.CharactersAmount);
  JsonFields::Read(value, "IsTutorial", config.IsTutorial);
  return config;
}

LevelSettings LevelSettingsFromJson(const json& value) {
  JsonFields::RequireObject(value, "the level settings");
  LevelSettings settings;
  JsonFields::Read(value, "LevelLoadingDelay", settings.LevelLoadingDelay);
  JsonFields::Read(value, "LevelEndDelay", settings.LevelEndDelay);
  JsonFields::Read(value, "LevelFailDelay", settings.LevelFailDelay);
  JsonFields::Read(value, "LevelCompleteDelay", settings.LevelCompleteDelay);
  return settings;
}

LevelAreas LevelAreasFromJson(const json& value) {
  JsonFields::RequireObject(value, "the level areas");
  LevelAreas areas;
  JsonFields::Read(value, "Mordane", areas.Mordane);
  JsonFields::Read(value, "Sort", areas.Sort);
  return areas;
}

}  // namespace levelgen
