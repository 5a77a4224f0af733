#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/di/Injection.h"
#include "engine/templates/TemplateStore.h"
#include "game/Shared/ILevelBuilder.h"
#include "game/Shared/ILevelConfigProvider.h"
#include "game/Shared/LevelBasedConfigs.h"

namespace Game {

// Builds a level from the level order, its record and its area template "Levels/Generated/<mode>/<area id>".
// Area templates are looked up once per area id (ids are unique across the modes) and kept for the process.
class LevelAreaBuilder final : public ILevelBuilder {
 public:
  using Inject = engine::Constructor<std::shared_ptr<LevelBasedConfigs>, std::shared_ptr<ILevelConfigProvider>,
                                     engine::TemplateStore&>;
  LevelAreaBuilder(std::shared_ptr<LevelBasedConfigs> configs, std::shared_ptr<ILevelConfigProvider> levelConfigs,
                   engine::TemplateStore& templates)
      : configs_(std::move(configs)), levelConfigs_(std::move(levelConfigs)), templates_(templates) {}

  // Throws std::invalid_argument for an id without a record or an area without a template.
  std::shared_ptr<Level> BuildLevel(std::int32_t levelNumber, GameMode mode) override;

 private:
  const LevelAreaTemplate& AreaFor(const std::string& areaId, GameMode mode);

  std::shared_ptr<LevelBasedConfigs> configs_;
  std::shared_ptr<ILevelConfigProvider> levelConfigs_;
  engine::TemplateStore& templates_;
  std::map<std::string, LevelAreaTemplate, std::less<>> areas_;
};

}  // namespace Game
