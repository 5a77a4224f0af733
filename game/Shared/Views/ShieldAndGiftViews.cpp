/*
 * Fills shield and gift view lists from JSON through from_json and picks one entry by rank or gift
 * type, with an empty optional when there is none.
 */
#include "game/Shared/Views/ShieldAndGiftViews.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/EnumNames.h"

namespace Game {

std::optional<std::string> RankShieldVariants::GetShieldSpriteFor(std::int32_t rank,
                                                                  const RankSystemConfig& config) const {
  if (sprites.empty()) return std::nullopt;
  const auto& shields = config.RankShields.Entries;
  std::int32_t index = 0;
  if (!shields.empty()) {
    // Finds the first listed rank not below this one: with 3 and 6 listed, rank 4 uses the entry
    // of 6.
    auto entry = shields.lower_bound(rank);
    if (entry == shields.end()) entry = std::prev(shields.end());
    index = entry->second;
  }
  // The early return for no sprites keeps last at 0 or more, which clamp needs for a valid range.
  const auto last = static_cast<std::int32_t>(sprites.size()) - 1;
  return sprites[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

std::optional<std::string> GiftViewsVariants::GiftViewFor(Game::GiftType type) const {
  const auto found =
      std::find_if(giftViews.begin(), giftViews.end(), [type](const GiftView& view) { return view.GiftType == type; });
  if (found == giftViews.end()) return std::nullopt;
  return found->templatePath;
}

void from_json(const nlohmann::json& json, RankShieldVariants& value) {
  value.sprites = json.value("sprites", std::vector<std::string>{});
}

void from_json(const nlohmann::json& json, GiftView& value) {
  const std::string name = json.at("GiftType").get<std::string>();
  const auto type = engine::ParseEnum<Game::GiftType>(name);
  // An unknown name throws, which also ends the loading of the whole giftViews list.
  if (!type) throw std::invalid_argument("'" + name + "' is no gift type");
  value.GiftType = *type;
  value.templatePath = json.value("template", "");
}

void from_json(const nlohmann::json& json, GiftViewsVariants& value) {
  value.giftViews = json.value("giftViews", std::vector<GiftView>{});
}

}  // namespace Game
