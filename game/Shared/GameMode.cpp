/*
 * Gives a mode two texts: its registered member name, and a lower-case tag with a fallback for
 * other values.
 */
#include "game/Shared/GameMode.h"

namespace Game {

std::string ToString(GameMode mode) { return engine::EnumToName(mode); }

std::string GameModeToStringConverter::ToStringRep(GameMode mode) {
  switch (mode) {
    case GameMode::Mordane:
      return "mordane";
    case GameMode::Sort:
      return "sort";
    default:
      return "[unknown]";
  }
}

}  // namespace Game
