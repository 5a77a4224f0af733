#pragma once

#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/math/Vector.h"

namespace Game {

// A designer table keyed by bottle capacity ("1" to "4" in the templates): a collider's centre or size,
// a frame's position or size.
class CapacityTable {
 public:
  CapacityTable() = default;
  explicit CapacityTable(std::map<int, engine::Vector3> entries) : entries_(std::move(entries)) {}
  // From a JSON object whose member names are capacities.
  static CapacityTable FromJson(const nlohmann::json& object);
  // The entry for that capacity; none when the table has none (the caller then keeps what it has).
  std::optional<engine::Vector3> For(int capacity) const;

 private:
  std::map<int, engine::Vector3> entries_;
};

}  // namespace Game
