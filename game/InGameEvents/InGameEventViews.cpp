/*
 * Passes an event id on to a card's badge and builds a page's content from a named template.
 */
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

void InGameEventPage::Awake() {
  // Store and name must be set before the page wakes, or it stays without its views.
  if (templates_ && !viewsTemplate_.empty()) templates_->Instantiate(viewsTemplate_, &GetTransform());
}

}  // namespace Game
