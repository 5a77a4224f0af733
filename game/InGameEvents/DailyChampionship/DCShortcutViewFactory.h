#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateStore.h"
#include "game/InGameEvents/DailyChampionship/DCSettings.h"
#include "game/InGameEvents/InGameEventViews.h"

namespace Game {

// Makes a championship card from the settings' template under a parent. Throws when the template holds
// no card.
class DCShortcutViewFactory final {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::TemplateStore>, std::shared_ptr<DCViewsSettings>>;
  DCShortcutViewFactory(std::shared_ptr<engine::TemplateStore> templates, std::shared_ptr<DCViewsSettings> settings)
      : templates_(std::move(templates)), settings_(std::move(settings)) {}

  InGameEventShortcutView& Create(engine::Transform* parent);

 private:
  std::shared_ptr<engine::TemplateStore> templates_;
  std::shared_ptr<DCViewsSettings> settings_;
};

}  // namespace Game
