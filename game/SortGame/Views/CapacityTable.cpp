/*
 * Maps capacities to vectors read from JSON; a value that isn't an object gives an empty table.
 */
#include "game/SortGame/Views/CapacityTable.h"

#include <string>

#include "engine/templates/JsonMath.h"

namespace Game {

CapacityTable CapacityTable::FromJson(const nlohmann::json& object) {
  std::map<int, engine::Vector3> entries;
  if (!object.is_object()) return CapacityTable(std::move(entries));
  // std::stoi throws on a name without a leading number, and names such as "2" and "02" share one
  // entry.
  for (const auto& [key, value] : object.items()) entries[std::stoi(key)] = value.get<engine::Vector3>();
  return CapacityTable(std::move(entries));
}

std::optional<engine::Vector3> CapacityTable::For(int capacity) const {
  const auto found = entries_.find(capacity);
  if (found == entries_.end()) return std::nullopt;
  return found->second;
}

}  // namespace Game
