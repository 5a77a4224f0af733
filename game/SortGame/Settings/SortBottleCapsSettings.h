#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vector.h"

namespace Game {

// The cap entries live in their own namespace: `Game::BottleCap` is the bottle's cap view.
namespace Settings {

// How one cap skin sits on one bottle skin.
struct BottleCapsWithBottleSkinsSettings {
  std::string bottleSkinId;
  engine::Vector3 capScale = engine::Vector3::One();
  engine::Vector3 capSealedPositionOffset;
};

// One cap skin: its id, its sprite's path and its placements.
struct BottleCap {
  std::string group;
  std::string cap;
  std::vector<BottleCapsWithBottleSkinsSettings> bottleCapsWithBottleSkinsSettingsList;
};

}  // namespace Settings

// The cap skins ("Settings/Sort/SortBottleCapsSettings").
struct SortBottleCapsSettings {
  std::vector<Settings::BottleCap> bottleCaps;

  // The entry whose `group` is the id (exact comparison), else the first; null when there is none.
  const Settings::BottleCap* GetById(const std::string& groupId) const;
};

void from_json(const nlohmann::json& json, SortBottleCapsSettings& settings);

}  // namespace Game
