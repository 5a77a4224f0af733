/*
 * Answers whether a level's limits are on and how much they allow, and counts, builds and tests
 * glasses by their slots.
 */
#include "game/SortGame/Rules/LevelContent.h"

#include <algorithm>

namespace Game {

bool LevelContent::TryGetTimeLimitAmount(std::int32_t& limit) const {
  limit = IsLimitedByTime() ? Parameters.Time.Seconds : -1;
  return IsLimitedByTime();
}

bool LevelContent::TryGetMovesLimitAmount(std::int32_t& limit) const {
  limit = IsLimitedByMoves() ? Parameters.Moves.Quantity : -1;
  return IsLimitedByMoves();
}

namespace GlassExtension {

int GetGlassLength(const std::vector<std::int32_t>& colors) {
  return static_cast<int>(std::count_if(colors.begin(), colors.end(), [](std::int32_t colour) { return colour != -1; }));
}

Glass EmptyGlass(int slots) {
  Glass glass;
  // The clamp comes before the cast, because a negative count turned into size_t would be huge; a
  // count of -2 gives no slots.
  glass.Colors.assign(static_cast<std::size_t>(std::max(0, slots)), -1);
  return glass;
}

bool IsEmptyGlass(const Glass& glass) {
  return std::none_of(glass.Colors.begin(), glass.Colors.end(), [](std::int32_t colour) { return colour >= 0; });
}

}  // namespace GlassExtension

}  // namespace Game
