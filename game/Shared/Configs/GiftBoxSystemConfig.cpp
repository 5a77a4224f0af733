/*
 * Finds the gifts configured for a source, falling back to the shared Undefined entry.
 */
#include "game/Shared/Configs/GiftBoxSystemConfig.h"

#include <algorithm>

namespace Game {

const GiftBoxTypeConfig* GiftBoxSystemConfig::GetConfig(Game::GiftSource source) const {
  const auto first = [this](Game::GiftSource wanted) -> const GiftBoxTypeConfig* {
    const auto found = std::find_if(GiftBoxes.begin(), GiftBoxes.end(),
                                    [wanted](const GiftBoxTypeConfig& entry) { return entry.GiftSource == wanted; });
    // Points into GiftBoxes, so the result holds only while that list is unchanged; callers must
    // expect null.
    return found == GiftBoxes.end() ? nullptr : &*found;
  };
  if (const GiftBoxTypeConfig* own = first(source)) return own;
  return first(Game::GiftSource::Undefined);
}

}  // namespace Game
