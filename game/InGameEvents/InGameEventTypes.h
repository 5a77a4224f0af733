#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game {

// Which live event a record belongs to.
enum class InGameEventType : std::int32_t { DailyChampionshipEvent = 0, DailyTasksEvent = 1 };

// What a live event's milestone or place grants (the ad breaks keep their own reward type).
enum class RewardType : std::int32_t {
  PurpleCoin = 0,
  GoldCoin = 1,
  GoldCoin2 = 2,
  GoldCoin3 = 3,
  GreenGift = 4,
  RedGift = 5,
  SortAdditionalBottle = 6,
  JigsawPuzzlePart = 7,
  SortUndo = 8,
  ShapesHint = 9,
  None = 10,
};

// In which mode a task's progress counts.
enum class TaskTargetMode : std::int32_t { Sort = 0, Mordane = 1, TimeAttack = 2, Challenges = 3, AllModes = 4 };

}  // namespace Game

// The event records, the milestone texts and the task parameters write these by name.
MORDANE_ENUM_NAMES(Game::InGameEventType, {Game::InGameEventType::DailyChampionshipEvent, "DailyChampionshipEvent"},
                   {Game::InGameEventType::DailyTasksEvent, "DailyTasksEvent"});
MORDANE_ENUM_NAMES(Game::RewardType, {Game::RewardType::PurpleCoin, "PurpleCoin"},
                   {Game::RewardType::GoldCoin, "GoldCoin"}, {Game::RewardType::GoldCoin2, "GoldCoin2"},
                   {Game::RewardType::GoldCoin3, "GoldCoin3"}, {Game::RewardType::GreenGift, "GreenGift"},
                   {Game::RewardType::RedGift, "RedGift"},
                   {Game::RewardType::SortAdditionalBottle, "SortAdditionalBottle"},
                   {Game::RewardType::JigsawPuzzlePart, "JigsawPuzzlePart"}, {Game::RewardType::SortUndo, "SortUndo"},
                   {Game::RewardType::ShapesHint, "ShapesHint"}, {Game::RewardType::None, "None"});
MORDANE_ENUM_NAMES(Game::TaskTargetMode, {Game::TaskTargetMode::Sort, "Sort"},
                   {Game::TaskTargetMode::Mordane, "Mordane"}, {Game::TaskTargetMode::TimeAttack, "TimeAttack"},
                   {Game::TaskTargetMode::Challenges, "Challenges"}, {Game::TaskTargetMode::AllModes, "AllModes"});
