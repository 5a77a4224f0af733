/*
 * Looks up a gift kind's icon by linear search, so the first of duplicate entries wins. The
 * returned reference points into GiftsList and lasts only while that list is unchanged.
 */
#include "game/Shared/Roulette/RouletteSettings.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

const std::string& RouletteSettings::IconOf(RouletteGiftType type) const {
  const auto found = std::find_if(GiftsList.begin(), GiftsList.end(),
                                  [type](const GiftsData& entry) { return entry.GiftType == type; });
  if (found == GiftsList.end()) {
    throw std::invalid_argument("Settings/Roulette has no icon for the gift " + engine::EnumToName(type));
  }
  return found->Icon;
}

}  // namespace Game
