/*
 * Defines what a gift can give and where a gift box can come from, and ties each enumerator to a
 * text name. Code passes the enumerators around, while the name tables serve stored data, so a new
 * enumerator needs its table entry as well.
 */
#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game {

// What a gift gives.
enum class GiftType : std::int32_t {
  ShapesHint = 0,
  SortAdditionalBottle = 1,
  JigsawPuzzle = 2,
  SortUndo = 3,
  SortCubeShopItem = 4,
  SortBottleShopItem = 5,
  ShapesBlockShopItem = 6,
  BackgroundShopItem = 7,
  Money = 8,
};

// Where a gift box came from.
enum class GiftSource : std::int32_t {
  // Zero makes a value-initialised source Undefined; GiftType has no such member, and its zero is
  // a real gift, ShapesHint.
  Undefined = 0,
  RankUpdate = 1,
  JigsawPuzzlePassing = 2,
  StageGoalReached = 3,
  Championship = 4,
  DailyTasks = 5,
};

}  // namespace Game

// The gift box configuration writes the source by name; the save writes both by name.
MORDANE_ENUM_NAMES(Game::GiftType, {Game::GiftType::ShapesHint, "ShapesHint"},
                   {Game::GiftType::SortAdditionalBottle, "SortAdditionalBottle"},
                   {Game::GiftType::JigsawPuzzle, "JigsawPuzzle"}, {Game::GiftType::SortUndo, "SortUndo"},
                   {Game::GiftType::SortCubeShopItem, "SortCubeShopItem"},
                   {Game::GiftType::SortBottleShopItem, "SortBottleShopItem"},
                   {Game::GiftType::ShapesBlockShopItem, "ShapesBlockShopItem"},
                   {Game::GiftType::BackgroundShopItem, "BackgroundShopItem"}, {Game::GiftType::Money, "Money"});
// These texts are a stored format: changing one would leave existing saves and configuration with
// a name that no longer matches.
MORDANE_ENUM_NAMES(Game::GiftSource, {Game::GiftSource::Undefined, "Undefined"},
                   {Game::GiftSource::RankUpdate, "RankUpdate"},
                   {Game::GiftSource::JigsawPuzzlePassing, "JigsawPuzzlePassing"},
                   {Game::GiftSource::StageGoalReached, "StageGoalReached"},
                   {Game::GiftSource::Championship, "Championship"}, {Game::GiftSource::DailyTasks, "DailyTasks"});
