#pragma once

#include <memory>
#include <string>

#include "game/Shared/Configs/MordaneConfigs.h"

namespace Game::Shapes {

class IMordaneLevelLoadingService {
 public:
  virtual ~IMordaneLevelLoadingService() = default;
  // The gathered-figure id of a 1-based level number: the tutorial list, then the main list, then a random
  // main id drawn anew at every call. std::invalid_argument naming "mordane_levels_order" and the number
  // for a number below 1, or past the tutorials with an empty main list.
  virtual std::string GetLevelId(int levelNumber) const = 0;
  // The 1-based place of the id in the tutorial list followed by the main list, 0 when in neither.
  virtual int GetLevelNumber(const std::string& levelId) const = 0;
  virtual const MordaneLevelsOrder& LevelsOrder() const = 0;
};

class MordaneLevelLoadingService final : public IMordaneLevelLoadingService {
 public:
  void Inject(std::shared_ptr<MordaneConfigs> configs) { configs_ = std::move(configs); }

  std::string GetLevelId(int levelNumber) const override;
  int GetLevelNumber(const std::string& levelId) const override;
  const MordaneLevelsOrder& LevelsOrder() const override { return configs_->MordaneLevelsOrder; }

 private:
  std::shared_ptr<MordaneConfigs> configs_;
};

}  // namespace Game::Shapes
