#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Game {

// A map from integer to integer, written as a JSON object whose member names are the decimal keys:
// {"1": 100, "2": 150}.
struct IntMap {
  std::map<std::int32_t, std::int32_t> Entries;
};

template <class Json>
void from_json(const Json& json, IntMap& map) {
  map.Entries.clear();
  if (json.is_null()) return;
  for (const auto& [name, value] : json.items()) {
    std::size_t end = 0;
    const int key = std::stoi(name, &end);
    if (end != name.size()) throw std::invalid_argument("'" + name + "' is no integer key");
    map.Entries[key] = value.template get<std::int32_t>();
  }
}

}  // namespace Game
