#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/configs/ConfigJson.h"
#include "game/Shared/GameMode.h"

namespace Game {

// The base of the per-family tutorial switches.
struct TutorialConfig {};

// The colour sort mode's level tutorials and its extra-bottle hint.
struct SortTutorialConfig : TutorialConfig {
  bool isAdditionalFlaskTutorialEnabled = false;
  std::int32_t maxAdditionalFlaskTutorialCount = 0;
  // Seconds without a player action before the hint shows.
  float additionalFlaskTutorialWaitTime = 0;
  bool isFirstLevelTutorialEnabled = false;
  bool isSecondLevelTutorialEnabled = false;
  bool isTapToSelectBlockTextEnabled = false;
  bool isTapToMoveBlockTextEnabled = false;
  bool isPlaceBlocksSameColorTextEnabled = false;
};
MORDANE_CONFIG_RECORD(SortTutorialConfig, isAdditionalFlaskTutorialEnabled, maxAdditionalFlaskTutorialCount,
                      additionalFlaskTutorialWaitTime, isFirstLevelTutorialEnabled, isSecondLevelTutorialEnabled,
                      isTapToSelectBlockTextEnabled, isTapToMoveBlockTextEnabled, isPlaceBlocksSameColorTextEnabled)

// The clock's explanation on the first time-attack level.
struct TimeAttackTutorialConfig : TutorialConfig {
  bool isFirstLevelTutorialEnabled = false;
};
MORDANE_CONFIG_RECORD(TimeAttackTutorialConfig, isFirstLevelTutorialEnabled)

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

// The first challenge level's guidance and the challenges page's two steps.
struct ChallengesTutorialConfig : TutorialConfig {
  bool isFirstLevelTutorialEnabled = false;
  bool isOpenFirstChallengeTutorialEnabled = false;
  bool isPlayFirstChallengeTutorialEnabled = false;
  bool isPlaceBlocksAnyColorTextEnabled = false;
};
MORDANE_CONFIG_RECORD(ChallengesTutorialConfig, isFirstLevelTutorialEnabled, isOpenFirstChallengeTutorialEnabled,
                      isPlayFirstChallengeTutorialEnabled, isPlaceBlocksAnyColorTextEnabled)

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

// From which level of a mode the jigsaw tutorial's first step may run.
struct ModeJigsawConfig {
  ChallengeRuleMode GameMode = ChallengeRuleMode::Mordane;
  bool IsActive = false;
  std::int32_t TutorialLevel = 0;
};
MORDANE_CONFIG_RECORD(ModeJigsawConfig, GameMode, IsActive, TutorialLevel)

// The jigsaw gallery's three-step tutorial.
struct JigsawTutorialConfig : TutorialConfig {
  bool isGiftBoxTutorialEnabled = false;
  bool isJigsawGalleryTutorialEnabled = false;
  std::vector<ModeJigsawConfig> ModeJigsawConfigs;

  // (IsActive, TutorialLevel) of the mode's first entry; (false, -1) for a mode without one.
  std::pair<bool, std::int32_t> GetTutorialConfig(ChallengeRuleMode mode) const {
    for (const ModeJigsawConfig& entry : ModeJigsawConfigs) {
      if (entry.GameMode == mode) return {entry.IsActive, entry.TutorialLevel};
    }
    return {false, -1};
  }
};
MORDANE_CONFIG_RECORD(JigsawTutorialConfig, isGiftBoxTutorialEnabled, isJigsawGalleryTutorialEnabled,
                      ModeJigsawConfigs)

// "tutorials_config": one switch record per tutorial family.
struct TutorialsConfig {
  Game::SortTutorialConfig sortTutorialConfig;
  Game::TimeAttackTutorialConfig timeAttackTutorialConfig;
  Game::HomePageTutorialConfig homePageTutorialConfig;
  Game::ShapesTutorialConfig shapesTutorialConfig;
  Game::ChallengesTutorialConfig challengesTutorialConfig;
  Game::LimitedMovesSystemTutorialConfig limitedMovesSystemTutorialConfig;
  Game::LimitedTimeSystemTutorialConfig limitedTimeSystemTutorialConfig;
  Game::JigsawTutorialConfig jigsawTutorialConfig;
};
MORDANE_CONFIG_RECORD(TutorialsConfig, sortTutorialConfig, timeAttackTutorialConfig, homePageTutorialConfig,
                      shapesTutorialConfig, challengesTutorialConfig, limitedMovesSystemTutorialConfig,
                      limitedTimeSystemTutorialConfig, jigsawTutorialConfig)

}  // namespace Game
