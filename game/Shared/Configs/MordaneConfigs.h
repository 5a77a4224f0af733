#pragma once

#include <string_view>

#include "framework/configs/ConfigClass.h"
#include "game/Shared/Configs/AdsCustomVisualConfig.h"
#include "game/Shared/Configs/AnalyticsConfig.h"
#include "game/Shared/Configs/CheckConnectionConfig.h"
#include "game/Shared/Configs/GiftBoxSystemConfig.h"
#include "game/Shared/Configs/NoAdsOfferConfigs.h"
#include "game/Shared/Configs/RankSystemConfig.h"
#include "game/Shared/Configs/RateUsConfig.h"
#include "game/Shared/Configs/ScoreSystemConfig.h"
#include "game/Shared/Configs/SortLevelSetupConfig.h"
#include "game/Shared/Configs/StagedProgressConfig.h"
#include "game/Shared/Configs/TryAnotherModeConfig.h"
#include "game/Shared/Configs/TutorialsConfig.h"
#include "game/ShapesGame/Rules/GatheredFigureConfig.h"
#include "game/ShapesGame/Rules/MordaneLevelsOrder.h"

namespace Game {

// The game's live-tuned configuration, filled once at start from one key per property. The shapes level
// order and grids join it with their feature.
struct MordaneConfigs {
  Game::ScoreSystemConfig ScoreSystemConfig;
  Game::RankSystemConfig RankSystemConfig;
  Game::GiftBoxSystemConfig GiftBoxSystemConfig;
  Game::TryAnotherModeConfig TryAnotherModeConfig;
  Game::StagedProgressConfig StagedProgressConfig;
  Game::CheckConnectionConfig CheckConnectionConfig;
  Game::AnalyticsConfig AnalyticsConfig;
  Game::RateUsConfig RateUsConfig;
  Game::TutorialsConfig TutorialsConfig;
  Game::NoAdsOfferConfigs NoAdsOfferConfigs;
  Game::SortLevelSetupConfig SortLevelSetupConfig;
  Ads::AdsCustomVisualConfig AdsCustomVisualConfig;
  // The shapes levels of every "GatheredFigure" key, joined in the fetcher's key order.
  std::vector<Shapes::GatheredFigureConfig> MordaneLevels;
  Shapes::MordaneLevelsOrder MordaneLevelsOrder;

  // The first shapes level whose id equals the argument ignoring case; none when no record matches.
  const Shapes::GatheredFigureConfig* FindMordaneLevel(std::string_view gatheredFigureId) const;

  // Checks of a filled object, as the shapes level building would find it: every grid can be built, and
  // the order has a main list and names recorded grids.
  static Corvath::Configs::ConfigProblem MordaneLevelsProblem(MordaneConfigs& configs,
                                                              const Corvath::Configs::ConfigCheckContext&);
  static Corvath::Configs::ConfigProblem MordaneLevelsOrderProblem(MordaneConfigs& configs,
                                                                   const Corvath::Configs::ConfigCheckContext&);

  static void DescribeConfig(Corvath::Configs::ConfigDescriber<MordaneConfigs>& config) {
    config.Json("ScoreSystemConfig", &MordaneConfigs::ScoreSystemConfig, {.key = "score_system"})
        .Json("RankSystemConfig", &MordaneConfigs::RankSystemConfig, {.key = "rank_system"})
        .Json("GiftBoxSystemConfig", &MordaneConfigs::GiftBoxSystemConfig, {.key = "giftbox_system_ver1"})
        .Json("TryAnotherModeConfig", &MordaneConfigs::TryAnotherModeConfig, {.key = "try_another_mode_config"})
        .Json("StagedProgressConfig", &MordaneConfigs::StagedProgressConfig, {.key = "staged_progress"})
        .Json("CheckConnectionConfig", &MordaneConfigs::CheckConnectionConfig, {.key = "check_connection"})
        .Json("AnalyticsConfig", &MordaneConfigs::AnalyticsConfig, {.key = "analytics"})
        .Json("RateUsConfig", &MordaneConfigs::RateUsConfig, {.key = "rate_us"})
        .Json("TutorialsConfig", &MordaneConfigs::TutorialsConfig, {.key = "tutorials_config"})
        .Json("NoAdsOfferConfigs", &MordaneConfigs::NoAdsOfferConfigs, {.key = "no_ads_offer"})
        .Json("SortLevelSetupConfig", &MordaneConfigs::SortLevelSetupConfig, {.key = "sort_level_setup_config"})
        .Json("AdsCustomVisualConfig", &MordaneConfigs::AdsCustomVisualConfig, {.key = "ads_custom_visual"})
        .Json("MordaneLevels", &MordaneConfigs::MordaneLevels, {.key = "GatheredFigure", .isMultiConfig = true, .parseAhead = true})
        .Checked(&MordaneConfigs::MordaneLevelsProblem)
        .Json("MordaneLevelsOrder", &MordaneConfigs::MordaneLevelsOrder, {.key = "mordane_levels_order"})
        .Checked(&MordaneConfigs::MordaneLevelsOrderProblem);
  }
};

}  // namespace Game
