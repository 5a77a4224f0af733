#pragma once

#include <memory>

#include "game/InGameEvents/InGameEventSaveModel.h"

namespace Game {

// A live-event record was saved; it carries the object handed to SaveInGameEvent.
struct InGameEventSaved {
  std::shared_ptr<Game::InGameEventSaveModel> InGameEventSaveModel;
};

}  // namespace Game
