/*
 * Turns one use of extra bottles into slot counts and puts them on the field. Plan only
 * calculates: it caps the new total, widens a partly sized last bottle, then splits the rest into
 * new ones. Apply carries that plan out, and AdParts caps the parts earned by ads.
 */
#include "game/SortGame/Rules/AdditionalBottleParts.h"

#include <algorithm>
#include <cstdint>

namespace Game {
namespace {

constexpr int kC = AdditionalBottleParts::kMaxBottleCapacity;

int BottlesFor(int parts) { return parts <= 0 ? 0 : (parts + kC - 1) / kC; }

}  // namespace

AdditionalBottlePlan AdditionalBottleParts::Plan(int used, int perUse, int maxOnLevel) {
  AdditionalBottlePlan plan;
  // A use adds at least one part, so that a spent use always shows on the field.
  const std::int64_t sum = static_cast<std::int64_t>(used) + std::max(perUse, 1);
  plan.total = static_cast<int>(std::min<std::int64_t>(sum, maxOnLevel));
  if (plan.total <= used) {
    plan.total = used;
    return plan;
  }
  const int partial = used % kC;
  // With 2 used, 4 per use and a maximum of 8, the total is 6: the last bottle gains 2 slots and
  // one new 2-slot bottle takes the rest.
  if (partial > 0) plan.widen = std::min(kC - partial, plan.total - used);
  int rest = plan.total - used - plan.widen;
  for (int n = BottlesFor(plan.total) - BottlesFor(used); n > 0 && rest > 0; --n) {
    const int size = std::min(rest, kC);
    plan.newBottles.push_back(size);
    rest -= size;
  }
  return plan;
}

void AdditionalBottleParts::Apply(SortField& field, const AdditionalBottlePlan& plan) {
  // Widening comes before appending, because back() must still be the old last bottle.
  if (plan.widen > 0) field.Bottles().back().UpdateMaxStackSize(plan.widen);
  for (const int size : plan.newBottles) {
    BottleStack bottle;
    bottle.Initialize(GlassExtension::EmptyGlass(size), kC);
    field.Bottles().push_back(std::move(bottle));
  }
}

int AdditionalBottleParts::AdParts(int perUse, int adUses, int maxOnLevel) {
  const std::int64_t parts = static_cast<std::int64_t>(perUse) * adUses;
  return static_cast<int>(std::clamp<std::int64_t>(parts, 0, std::max(0, maxOnLevel)));
}

}  // namespace Game
