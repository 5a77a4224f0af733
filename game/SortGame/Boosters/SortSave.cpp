/*
 * Converts the state history to and from its JSON record, keeping the order of the states.
 */
#include "game/SortGame/Boosters/SortSave.h"

#include "framework/saves/SaveFormatError.h"
#include "framework/saves/SaveJson.h"
#include "game/SortGame/Rules/LevelContentJson.h"

namespace Game {

void to_json(Corvath::Saves::Json& json, const SortSave& save) {
  Corvath::Saves::Json states = Corvath::Saves::Json::array();
  for (const LevelContent& state : save.LevelStates) states.push_back(ToJson(state));
  json = Corvath::Saves::Json{{"LevelStates", std::move(states)}};
}

// The states are read with the level records' own reader; an unreadable one fails the record.
void from_json(const Corvath::Saves::Json& json, SortSave& save) {
  Corvath::Saves::SaveJson::RequireObject(json, "SortSave");
  const auto found = json.find("LevelStates");
  // A missing or null list is accepted and leaves the save as it was.
  if (found == json.end() || found->is_null()) return;
  if (!found->is_array()) throw Corvath::Saves::SaveFormatError("\"LevelStates\": expected a list");
  // Cleared only once a list is known to be there; states are then added to an empty history.
  save.LevelStates.clear();
  for (const auto& state : *found) {
    try {
      // The state goes through text to become a plain nlohmann::json for the level reader. A
      // failure in either step is rethrown below as SaveFormatError.
      save.LevelStates.push_back(nlohmann::json::parse(state.dump()).get<LevelContent>());
    } catch (const std::exception& error) {
      throw Corvath::Saves::SaveFormatError(std::string("\"LevelStates\": ") + error.what());
    }
  }
}

}  // namespace Game
