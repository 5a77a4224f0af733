#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "game/Shared/ILevelConfigProvider.h"
#include "game/Shared/LevelBasedConfigs.h"

namespace Game {

class LevelConfigProvider final : public ILevelConfigProvider {
 public:
  using Inject = engine::Constructor<std::shared_ptr<LevelBasedConfigs>>;
  explicit LevelConfigProvider(std::shared_ptr<LevelBasedConfigs> configs) : configs_(std::move(configs)) {}

  // The first record in the merged array whose id is exactly the given one (letter case counts).
  std::shared_ptr<LevelConfig> GetConfigFor(std::string_view levelId) const override;
  // The same lookup without the failure: none when no record has the id.
  static std::shared_ptr<LevelConfig> Find(const std::vector<std::shared_ptr<LevelConfig>>& configs,
                                           std::string_view levelId);

 private:
  std::shared_ptr<LevelBasedConfigs> configs_;
};

}  // namespace Game
