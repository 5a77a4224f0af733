#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Flow {

// Where a switch to the jigsaw gallery came from.
enum class SwitchSource : std::int32_t { Undefined = 0, LevelCompletedWindow = 1, GIftBoxWindow = 2, HomeWindow = 3 };

// Requests to switch the content scene, and what the flow announces.
struct SwitchToMordane {};
struct SwitchToSort {};
struct SwitchToJigsawGallery {
  SwitchSource Source = SwitchSource::Undefined;
};
struct SwitchToDailyChallenges {};
struct SwitchFromDailyChallenges {};
struct BackToDailyChallenges {};
struct HomeOpened {};
// A game scene has been loaded and made active.
struct GameSceneLoaded {};
struct SwitchOnSaves {};
struct SwitchOffSaves {};
struct SetContinueLevelTypeInStatistics {};

}  // namespace Game::Flow

// Analytics reports the source by name.
MORDANE_ENUM_NAMES(Game::Flow::SwitchSource, {Game::Flow::SwitchSource::Undefined, "Undefined"},
                   {Game::Flow::SwitchSource::LevelCompletedWindow, "LevelCompletedWindow"},
                   {Game::Flow::SwitchSource::GIftBoxWindow, "GIftBoxWindow"},
                   {Game::Flow::SwitchSource::HomeWindow, "HomeWindow"});
