#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/Shared/Configs/RankSystemConfig.h"
#include "game/Shared/GiftType.h"

namespace Game {

// "Settings/Shared/RankShieldVariants": the shield pictures (sprite names) of the ranks.
struct RankShieldVariants {
  std::vector<std::string> sprites;

  // The picture at the rank's "RankShields" index. A rank without an entry shows the picture of the next
  // listed rank (of the last one above the last); an index is always kept inside the list. None without
  // pictures.
  std::optional<std::string> GetShieldSpriteFor(std::int32_t rank, const RankSystemConfig& config) const;
};

// One gift's view template.
struct GiftView {
  Game::GiftType GiftType = Game::GiftType::ShapesHint;
  std::string templatePath;
};

// "Settings/Shared/GiftViewsVariants": the view of each gift in the gift box animations.
struct GiftViewsVariants {
  std::vector<GiftView> giftViews;

  // The first view of the gift type; none when it has no view.
  std::optional<std::string> GiftViewFor(Game::GiftType type) const;
};

void from_json(const nlohmann::json& json, RankShieldVariants& value);
void from_json(const nlohmann::json& json, GiftView& value);
void from_json(const nlohmann::json& json, GiftViewsVariants& value);

}  // namespace Game
