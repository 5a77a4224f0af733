#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/tweens/Ease.h"

namespace Game::Shapes {

// Reading the shapes settings assets: a member missing from the asset keeps its default.
struct SettingsJson {
  template <class T>
  static void Read(const nlohmann::json& json, const char* key, T& target) {
    if (const auto found = json.find(key); found != json.end() && !found->is_null()) found->get_to(target);
  }
  // An ease by name ("OutBack"); unknown names are refused.
  static void Read(const nlohmann::json& json, const char* key, engine::Ease& target);
};

}  // namespace Game::Shapes
