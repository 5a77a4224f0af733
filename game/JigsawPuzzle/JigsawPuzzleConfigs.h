#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/configs/ConfigClass.h"
#include "framework/configs/ConfigJson.h"

namespace Game {

// "jigsaw_puzzle_order": the picture ids from left to right; the last is the coming-soon placeholder.
struct JigsawPuzzleOrder {
  std::vector<std::string> PuzzlesOrder;
};

// One "puzzle_" entry: a picture and the grid setup it is cut by.
struct PuzzleConfig {
  std::string PuzzleId;
  std::string GridSetupId;
};

// "jigsaw_chips_ad_proposal": chips for a run of rewarded ads.
struct JigsawChipsAdProposalConfig {
  bool IsEnabled = false;
  float CooldownSec = 0;
  std::int32_t AdsCount = 0;
  std::int32_t ChipsRewardCount = 0;
};

// The gallery's remote configuration, filled once at start.
struct JigsawPuzzleConfigs {
  Game::JigsawPuzzleOrder JigsawPuzzleOrder;
  std::vector<PuzzleConfig> PuzzleConfigs;
  Game::JigsawChipsAdProposalConfig JigsawChipsAdProposalConfig;

  // The first configuration of the picture id, or none.
  const PuzzleConfig* Find(const std::string& puzzleId) const;

  static void DescribeConfig(Corvath::Configs::ConfigDescriber<JigsawPuzzleConfigs>& config) {
    config.Json("JigsawPuzzleOrder", &JigsawPuzzleConfigs::JigsawPuzzleOrder, {.key = "jigsaw_puzzle_order"})
        .Json("PuzzleConfigs", &JigsawPuzzleConfigs::PuzzleConfigs, {.key = "puzzle_", .isMultiConfig = true})
        .Json("JigsawChipsAdProposalConfig", &JigsawPuzzleConfigs::JigsawChipsAdProposalConfig,
              {.key = "jigsaw_chips_ad_proposal"});
  }
};

MORDANE_CONFIG_RECORD(JigsawPuzzleOrder, PuzzlesOrder)
MORDANE_CONFIG_RECORD(PuzzleConfig, PuzzleId, GridSetupId)
MORDANE_CONFIG_RECORD(JigsawChipsAdProposalConfig, IsEnabled, CooldownSec, AdsCount, ChipsRewardCount)

}  // namespace Game
