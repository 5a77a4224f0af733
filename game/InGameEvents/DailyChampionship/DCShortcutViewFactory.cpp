/*
 * Instantiates the template named by the settings under the given parent and returns the view
 * component on it, naming that template in the exception when there is none.
 */
#include "game/InGameEvents/DailyChampionship/DCShortcutViewFactory.h"

#include <stdexcept>

#include "engine/objects/GameObject.h"

namespace Game {

InGameEventShortcutView& DCShortcutViewFactory::Create(engine::Transform* parent) {
  engine::GameObject& card = templates_->Instantiate(settings_->ChampionshipShortcutViewTemplate, parent);
  auto* view = card.GetComponent<InGameEventShortcutView>();
  if (view == nullptr) throw std::runtime_error(settings_->ChampionshipShortcutViewTemplate + " holds no event card");
  return *view;
}

}  // namespace Game
