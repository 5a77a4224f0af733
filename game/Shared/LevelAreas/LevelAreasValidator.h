#pragma once

#include <string>
#include <vector>

#include "engine/di/Injection.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/TemplateStore.h"
#include "game/Shared/LevelAreas/ILevelsValidator.h"

namespace Game {

// Checks level records against every area template under "Levels/Generated": a record matching no area
// or several is an error, an area no record uses a warning. Bound for development; the game never calls it.
class LevelAreasValidator final : public ILevelsValidator {
 public:
  using Inject = engine::Constructor<engine::ResourceStore&, engine::TemplateStore&>;
  LevelAreasValidator(engine::ResourceStore& resources, engine::TemplateStore& templates)
      : resources_(resources), templates_(templates) {}

  std::string Validate(const std::vector<std::shared_ptr<LevelConfig>>& configs) override;

 private:
  // The area id of every template, in listing order.
  std::vector<std::string> AreaIds();

  engine::ResourceStore& resources_;
  engine::TemplateStore& templates_;
};

}  // namespace Game
