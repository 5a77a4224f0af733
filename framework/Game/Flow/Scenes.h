/*
 * Gives scene registration, loading and comparison one shared set of names. A name listed here is
 * not thereby registered; RegisterGameScenes does that.
 */
#pragma once

#include <string_view>

namespace Game::Flow {

// The scene names built into the application.
struct Scenes {
  static constexpr std::string_view Splash = "Splash";
  static constexpr std::string_view Loader = "Loader";
  static constexpr std::string_view Home = "Home";
  // Same text as GameMordane, so the two are interchangeable in comparisons.
  static constexpr std::string_view Game = "GameMordane";
  static constexpr std::string_view GameMordane = "GameMordane";
  // The text differs from the constant's name, so compare through the constant.
  static constexpr std::string_view GameSort = "GameVantrel";
  static constexpr std::string_view Menu = "Menu";
  static constexpr std::string_view JigsawGallery = "JigsawPuzzleGallery";
  static constexpr std::string_view DailyChallenges = "DailyChallenges";
  static constexpr std::string_view Themes = "Themes";
  static constexpr std::string_view PhysicsSimulation = "PhysicsSimulation";
};

}  // namespace Game::Flow
