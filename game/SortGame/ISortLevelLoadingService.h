#pragma once

#include <memory>
#include <string>

#include "game/SortGame/Rules/LevelContent.h"

namespace Game {

class ISortLevelLoadingService {
 public:
  virtual ~ISortLevelLoadingService() = default;
  // The configuration's record of the level, or none.
  virtual std::shared_ptr<LevelContent> LoadLevelContent(const std::string& levelModelId) = 0;
  // The 1-based place of the id among the sort tutorial and then main ids (exact comparison, first
  // occurrence), or -1.
  virtual int GetLevelNumber(const std::string& levelId) const = 0;
};

}  // namespace Game
