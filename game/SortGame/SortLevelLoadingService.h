/*
 * Serves sort levels and their numbers from one shared configuration, which it only reads.
 */
#pragma once

#include <memory>

#include "game/SortGame/ISortLevelLoadingService.h"
#include "game/SortGame/SortModeConfigs.h"

namespace Game {

class SortLevelLoadingService final : public ISortLevelLoadingService {
 public:
  explicit SortLevelLoadingService(std::shared_ptr<const SortModeConfigs> configs) : configs_(std::move(configs)) {}

  // Null when no record has the id; letter case is ignored.
  std::shared_ptr<LevelContent> LoadLevelContent(const std::string& levelModelId) override;
  // Gives -1 when the order lacks the id; here letter case counts.
  int GetLevelNumber(const std::string& levelId) const override;

 private:
  std::shared_ptr<const SortModeConfigs> configs_;
};

}  // namespace Game
