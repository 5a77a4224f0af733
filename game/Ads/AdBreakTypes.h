#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Ads {

// What a watched ad break grants (the live events keep their own reward type).
enum class RewardType : std::int32_t { Coins = 0, SortUndo = 1, BottlePart = 2, ShapesHint = 3 };

enum class AdBreakType : std::int32_t { AppOpen = 0, IdleAd = 1 };

}  // namespace Game::Ads

MORDANE_ENUM_NAMES(Game::Ads::RewardType, {Game::Ads::RewardType::Coins, "Coins"},
                   {Game::Ads::RewardType::SortUndo, "SortUndo"}, {Game::Ads::RewardType::BottlePart, "BottlePart"},
                   {Game::Ads::RewardType::ShapesHint, "ShapesHint"});
MORDANE_ENUM_NAMES(Game::Ads::AdBreakType, {Game::Ads::AdBreakType::AppOpen, "AppOpen"},
                   {Game::Ads::AdBreakType::IdleAd, "IdleAd"});
