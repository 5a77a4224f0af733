/*
 * Adds an id to a JSON list held in a preference, reading the list afresh on every call and
 * writing it back only when the id is new.
 */
#include "game/Shared/Notifications/SentNotificationIds.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

namespace Game {

namespace {

std::vector<int> ReadList(const std::string& text) {
  // With exceptions off, malformed text parses to a discarded value, which fails the is_object
  // check below.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object() || !json.contains("List") || !json["List"].is_array()) return {};
  std::vector<int> ids;
  for (const nlohmann::json& id : json["List"]) {
    if (id.is_number_integer()) ids.push_back(id.get<int>());
  }
  return ids;
}

}  // namespace

bool SentNotificationIds::Add(int id) {
  std::vector<int> ids = ReadList(preference_.Value());
  if (std::find(ids.begin(), ids.end(), id) != ids.end()) return false;
  ids.push_back(id);
  preference_.SetValue(nlohmann::json{{"List", ids}}.dump());
  return true;
}

}  // namespace Game
