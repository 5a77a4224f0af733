#include "game/InGameEvents/InGameEventViews.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

namespace Game {

void InGameEventShortcutView::DestroyView() { engine::Destroy(GetGameObject()); }

}  // namespace Game
