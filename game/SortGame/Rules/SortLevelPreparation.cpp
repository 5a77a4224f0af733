/*
 * Checks a loaded level, fills it up with empty glasses and hands back the level to play. The
 * order in Prepare matters: the check throws before anything on the record has changed, and only
 * then are the moves reset and the missing glasses appended. Those changes stay on the shared
 * record, while the time-attack glass goes into a copy.
 */
#include "game/SortGame/Rules/SortLevelPreparation.h"

#include <algorithm>
#include <stdexcept>

namespace Game {
namespace {

int AuthoredEmptyGlasses(const LevelContent& level) {
  return static_cast<int>(std::count_if(level.Glasses.begin(), level.Glasses.end(), GlassExtension::IsEmptyGlass));
}

[[noreturn]] void Refuse(const LevelContent& level, const std::string& problem) {
  throw std::invalid_argument("The sort level " + level.LevelId + " cannot be played: " + problem);
}

}  // namespace

void SortLevelPreparation::CheckPlayable(const LevelContent& level) {
  if (level.Glasses.empty()) Refuse(level, "it has no glasses");
  for (std::size_t i = 0; i < level.Glasses.size(); ++i) {
    const std::size_t slots = level.Glasses[i].Colors.size();
    if (slots == 0 || slots > static_cast<std::size_t>(kMaxBottleCapacity)) {
      Refuse(level, "glass " + std::to_string(i + 1) + " has " + std::to_string(slots) + " slots (1 to " +
                        std::to_string(kMaxBottleCapacity) + " are served)");
    }
  }
  // Works out the bottle count after completion without building a glass. The sum is 64-bit
  // because a huge EmptyBottles plus the glass count could overflow an int, and the max with 0
  // keeps surplus authored empty glasses from lowering the total.
  const long long bottles = static_cast<long long>(level.Glasses.size()) +
                            std::max(0LL, static_cast<long long>(level.EmptyBottles) - AuthoredEmptyGlasses(level));
  if (bottles > kMaxBottles) {
    Refuse(level, std::to_string(bottles) + " bottles with its empty ones (at most " + std::to_string(kMaxBottles) +
                      " are laid out)");
  }
}

int SortLevelPreparation::CompleteEmptyBottles(LevelContent& level, int capacity) {
  // Counted before the loop, because the glasses appended below would count as empty too.
  const int authoredEmpty = AuthoredEmptyGlasses(level);
  for (int missing = level.EmptyBottles - authoredEmpty; missing > 0; --missing) {
    level.Glasses.push_back(GlassExtension::EmptyGlass(capacity));
  }
  return authoredEmpty;
}

std::shared_ptr<LevelContent> SortLevelPreparation::Prepare(const std::shared_ptr<LevelContent>& record,
                                                            const std::string& levelId,
                                                            const TimeAttackExtraBottle& extraBottle,
                                                            int emptyBottleCapacity) {
  if (!record) throw std::invalid_argument("No sort level has the id \"" + levelId + "\"");
  CheckPlayable(*record);
  record->Parameters.Moves.MovesLeft = record->Parameters.Moves.Quantity;
  const int authoredEmpty = CompleteEmptyBottles(*record, emptyBottleCapacity);
  // On a second build authoredEmpty equals EmptyBottles, as the first build completed the record,
  // so the strict comparison still grants the extra glass.
  if (!extraBottle.Applies() || authoredEmpty > record->EmptyBottles) return record;
  auto played = std::make_shared<LevelContent>(*record);
  played->Glasses.push_back(GlassExtension::EmptyGlass(emptyBottleCapacity));
  return played;
}

}  // namespace Game
