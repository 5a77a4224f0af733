#pragma once

#include <cstdint>

#include "framework/configs/ConfigJson.h"

namespace Game {

// The base of the per-family tutorial switches.
struct TutorialConfig {};

struct HomePageTutorialConfig : TutorialConfig {
  bool isGameStartTutorialEnabled = false;
  bool isHomePageTutorialEnabled = false;
};
MORDANE_CONFIG_RECORD(HomePageTutorialConfig, isGameStartTutorialEnabled, isHomePageTutorialEnabled)

// The shapes mode's first-level hand and its hint-button hand.
struct ShapesTutorialConfig : TutorialConfig {
  bool isFirstLevelTutorialEnabled = false;
  bool isHintTutorialEnabled = false;
  // How many times over the player's life the hint hand may show.
  std::int32_t maxHintTutorialCount = 0;
  // Seconds without a move before the hint hand shows.
  float hintTutorialWaitTime = 0;
};
MORDANE_CONFIG_RECORD(ShapesTutorialConfig, isFirstLevelTutorialEnabled, isHintTutorialEnabled, maxHintTutorialCount,
                      hintTutorialWaitTime)

// The explanation of a moves limit: shown while enabled and its counter is below showCount.
struct LimitedMovesSystemTutorialConfig : TutorialConfig {
  bool isEnabled = false;
  std::int32_t showCount = 0;
};
MORDANE_CONFIG_RECORD(LimitedMovesSystemTutorialConfig, isEnabled, showCount)

// The explanation of a time limit: repeated until its counter reaches showCount.
struct LimitedTimeSystemTutorialConfig : TutorialConfig {
  bool isEnabled = false;
  std::int32_t showCount = 0;
};
MORDANE_CONFIG_RECORD(LimitedTimeSystemTutorialConfig, isEnabled, showCount)

// "tutorials_config": one switch record per tutorial family. The families of the modes, the challenges
// and the jigsaw gallery add theirs with those features.
struct TutorialsConfig {
  Game::HomePageTutorialConfig homePageTutorialConfig;
  Game::ShapesTutorialConfig shapesTutorialConfig;
  Game::LimitedMovesSystemTutorialConfig limitedMovesSystemTutorialConfig;
  Game::LimitedTimeSystemTutorialConfig limitedTimeSystemTutorialConfig;
};
MORDANE_CONFIG_RECORD(TutorialsConfig, homePageTutorialConfig, shapesTutorialConfig, limitedMovesSystemTutorialConfig,
                      limitedTimeSystemTutorialConfig)

}  // namespace Game
