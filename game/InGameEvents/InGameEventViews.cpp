#include "game/InGameEvents/InGameEventViews.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "game/InGameEvents/InGameEventReminders.h"

namespace Game {

void InGameEventShortcutView::Init(const std::string& eventId) {
  eventId_ = eventId;
  if (reminder_ != nullptr) reminder_->Init(eventId);
}

void InGameEventShortcutView::DestroyView() { engine::Destroy(GetGameObject()); }

}  // namespace Game
