#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRecord.h"
#include "engine/tweens/Ease.h"
#include "framework/configs/ConfigJson.h"

namespace Game {

// How the settings assets map their members: names matched exactly, a member missing or null keeps the
// asset's default, values read as configuration values are (whole numbers that fit their type, fractions
// cut), and eases by name ("OutBack"), unknown names refused.
struct SettingsJson {
  static constexpr engine::JsonNames kNames = engine::JsonNames::Exact;
  static constexpr engine::JsonNulls kNulls = engine::JsonNulls::Keep;
  static void CheckRecord(const nlohmann::json&, std::string_view) {}
  template <class T>
  static void ReadValue(const nlohmann::json& value, std::string_view, T& target) {
    Corvath::Configs::ReadJsonInto(value, target);
  }
  static void ReadValue(const nlohmann::json& value, std::string_view name, engine::Ease& target);

  // One member under a name of its own.
  template <class T>
  static void Read(const nlohmann::json& json, std::string_view key, T& target) {
    engine::ReadJsonMember<SettingsJson>(json, key, target);
  }
};

}  // namespace Game

// Statements that read the listed members of a settings record, for a reader that does more:
//   MORDANE_SETTINGS_MEMBERS(json, settings, SnapOffset, SnapCount);
#define MORDANE_SETTINGS_MEMBERS(json, record, ...) \
  ENGINE_JSON_READ_MEMBERS(::Game::SettingsJson, json, record, __VA_ARGS__)

// Defines a settings record's from_json, member by member under their own names; use it in the record's
// namespace.
#define MORDANE_SETTINGS_RECORD(Type, ...) \
  ENGINE_JSON_READER(::Game::SettingsJson, nlohmann::json, Type, __VA_ARGS__)
