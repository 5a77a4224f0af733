/*
 * Turns a gift source into a count by asking one of the progress services it shares ownership of,
 * with the stage steps taken from the configuration.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/Injection.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/GiftBox/GiftSources.h"
#include "game/Shared/LevelProvider.h"
#include "game/Shared/Rank/RankSaver.h"

namespace Game {

// How many gift boxes of a source the player's progress stands for, for saves older than the counters.
class GiftBoxesCalculatorInPlayer {
 public:
  using Inject = engine::Constructor<std::shared_ptr<RankSaver>, std::shared_ptr<LevelProvider>,
                                     std::shared_ptr<MordaneConfigs>, std::shared_ptr<IJigsawPuzzlesProgress>>;
  GiftBoxesCalculatorInPlayer(std::shared_ptr<RankSaver> rank, std::shared_ptr<LevelProvider> levels,
                              std::shared_ptr<MordaneConfigs> configs, std::shared_ptr<IJigsawPuzzlesProgress> jigsaw)
      : rank_(std::move(rank)), levels_(std::move(levels)), configs_(std::move(configs)), jigsaw_(std::move(jigsaw)) {}

  // Rank counts start after the first level, so rank 1 gives 0 and rank 4 gives 3. Sources without
  // a case, such as Championship and DailyTasks, give 0.
  std::int32_t GetPassedGiftBoxesCount(GiftSource source);

 private:
  std::int32_t PassedStageGoals();

  // These are dereferenced without a null check when a source needs them, so injection has to
  // supply all four.
  std::shared_ptr<RankSaver> rank_;
  std::shared_ptr<LevelProvider> levels_;
  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<IJigsawPuzzlesProgress> jigsaw_;
};

}  // namespace Game
