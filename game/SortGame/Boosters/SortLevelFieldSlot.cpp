/*
 * Resolves the registered view for the slot's forwarding calls, and throws when no view is
 * registered or the view has no level.
 */
#include "game/SortGame/Boosters/SortLevelFieldSlot.h"

#include <stdexcept>

namespace Game {

ISortLevelField& SortLevelFieldSlot::Current() const {
  if (!HasLevel()) throw std::logic_error("There is no sort level on the field");
  return *field_;
}

}  // namespace Game
