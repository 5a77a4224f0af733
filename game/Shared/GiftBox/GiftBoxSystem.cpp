/*
 * Draws the gifts of a reward box and sends the result out as a signal. A rank-up, a reached stage
 * goal or a direct call starts PrepareGiftBox, which counts the box and then makes a weighted draw
 * for each of two places, the second knowing what the first one took. An empty result is replaced
 * by a standard gift before the box is sent.
 */
#include "game/Shared/GiftBox/GiftBoxSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "framework/Shared/Tools/StringLogExtensions.h"
#include "game/Shared/ShellSignals.h"

namespace Game {
namespace {

using Corvath::Tools::StringLogExtensions;

std::string Yellow(const std::string& text) { return "<color=yellow>" + text + "</color>"; }

std::string Names(const std::vector<const GiftTypeConfig*>& gifts) {
  std::string names;
  for (const GiftTypeConfig* gift : gifts) names += (names.empty() ? "" : ", ") + engine::EnumToName(gift->GiftType);
  return names;
}

std::string RangesText(const std::vector<IntPair>& ranges) {
  std::string text;
  for (const IntPair& range : ranges)
    text += (text.empty() ? "(" : ", (") + std::to_string(range.Item1) + ", " + std::to_string(range.Item2) + ")";
  return text;
}

// Tests a run of enum values, so the declaration order matters: a type inserted between the two
// would count as a shop skin.
bool IsShopSkin(GiftType type) { return type >= GiftType::SortCubeShopItem && type <= GiftType::BackgroundShopItem; }

}  // namespace

void GiftBoxSystem::Initialize() {
  subscriptions_.push_back(signalBus_->Subscribe<RankUpdated>([this] { PrepareGiftBox(GiftSource::RankUpdate); }));
  subscriptions_.push_back(
      signalBus_->Subscribe<StageProgressGoalReached>([this] { PrepareGiftBox(GiftSource::StageGoalReached); }));
}

void GiftBoxSystem::PrepareGiftBox(GiftSource source) {
  // Qualified, because inside the class the plain name finds this method and not the signal type.
  Game::PrepareGiftBox box{.Source = source, .Gifts = {}};
  // Counted before the table is looked at, so a box without a config entry still raises its
  // source's counter.
  const std::optional<std::int32_t> counter = CountBox(source);
  const GiftBoxTypeConfig* config = configs_->GiftBoxSystemConfig.GetConfig(source);
  if (config != nullptr && counter) {
    // Place 2 is given the gift drawn for place 1, so one type cannot fill both; a place without
    // an allowed gift is left out.
    for (std::int32_t place = 1; place <= 2; ++place) {
      if (const auto gift = DrawGift(*config, place, box.Gifts, source, *counter)) box.Gifts.push_back(*gift);
    }
  }
  if (box.Gifts.empty()) {
    engine::Log::Info("<color=red>No gifts by calculations! Added standard gift.</color>");
    box.Gifts.push_back(GiftType::ShapesHint);
  }
  signalBus_->Fire(box);
}

std::optional<std::int32_t> GiftBoxSystem::CountBox(GiftSource source) {
  auto& stats = saver_->CurrentBoxSave().GiftBoxesStats;
  if (!stats) return std::nullopt;
  const auto found = std::find_if(stats->begin(), stats->end(),
                                  [source](const GiftBoxStatisticsData& entry) { return entry.GiftSource == source; });
  if (found == stats->end()) return std::nullopt;
  // Changes the live record through the reference above. A seeded 3 becomes 4, and the box ranges
  // are then checked against 4.
  ++found->Counter;
  saver_->Save();
  return found->Counter;
}

std::optional<GiftType> GiftBoxSystem::DrawGift(const GiftBoxTypeConfig& config, std::int32_t place,
                                                const std::vector<GiftType>& drawn, GiftSource source,
                                                std::int32_t counter) const {
  std::vector<const GiftTypeConfig*> candidates;
  for (const GiftTypeConfig& gift : config.GiftTypes) {
    if (std::find(gift.GiftPlaces.begin(), gift.GiftPlaces.end(), place) != gift.GiftPlaces.end())
      candidates.push_back(&gift);
  }
  const std::string placeText = std::to_string(place);
  engine::Log::Info(Yellow("Gifts for box on place " + placeText + " - " + Names(candidates)));
  std::erase_if(candidates, [&drawn](const GiftTypeConfig* gift) {
    return std::find(drawn.begin(), drawn.end(), gift->GiftType) != drawn.end();
  });
  engine::Log::Info(
      Yellow("Gifts for box on place " + placeText + " after excluding already selected gifts - " + Names(candidates)));
  engine::Log::Info(Yellow("Box counter by type " + engine::EnumToName(source) + " = " + std::to_string(counter)));
  std::vector<std::pair<GiftType, std::int32_t>> weights;
  // Barred gifts drop out before weighing, so the weights that remain share the whole draw: a lone
  // weight of 50 is drawn for certain.
  for (const GiftTypeConfig* gift : candidates) {
    if (IsAllowed(*gift, counter)) weights.emplace_back(gift->GiftType, gift->Probability);
  }
  return DrawWeighted(weights);
}

bool GiftBoxSystem::IsAllowed(const GiftTypeConfig& gift, std::int32_t counter) const {
  const std::string name = engine::EnumToName(gift.GiftType);
  if (IsShopSkin(gift.GiftType)) {
    const std::vector<GiftType> available = shop_->GetAvailableGifts();
    if (std::find(available.begin(), available.end(), gift.GiftType) == available.end()) {
      engine::Log::Info(StringLogExtensions::ToYellow(name + " cannot be gifted. No available items in shop."));
      return false;
    }
  }
  if (gift.GiftType == GiftType::JigsawPuzzle && !jigsaw_->NotAllPuzzlesPassed()) {
    engine::Log::Info(StringLogExtensions::ToYellow("giftType == GiftType.JigsawPuzzle and all puzzles are passed."));
    return false;
  }
  engine::Log::Info(StringLogExtensions::ToYellow(name + " range: " + RangesText(gift.BoxRanges)));
  return IsInBoxRanges(gift.BoxRanges, counter);
}

bool IsInBoxRanges(const std::vector<IntPair>& ranges, std::int32_t counter) {
  // all_of is true for an empty list, which opens a gift without ranges to every counter.
  const bool open = std::all_of(ranges.begin(), ranges.end(),
                                [](const IntPair& range) { return range.Item1 < 0 && range.Item2 < 0; });
  if (open) return true;
  // A negative upper bound means no upper limit: with (5, -1) a counter of 4 fails and 5 or more
  // passes. Both bounds are inclusive, so (1, 3) takes 1, 2 and 3.
  return std::any_of(ranges.begin(), ranges.end(), [counter](const IntPair& range) {
    return counter >= range.Item1 && (range.Item2 < 0 || counter <= range.Item2);
  });
}

std::optional<GiftType> DrawWeighted(const std::vector<std::pair<GiftType, std::int32_t>>& weights) {
  const auto certain =
      std::count_if(weights.begin(), weights.end(), [](const auto& entry) { return entry.second == 100; });
  // With two weights of 100 neither is certain, and both go into the sum like any other weight.
  if (certain == 1) {
    return std::find_if(weights.begin(), weights.end(), [](const auto& entry) { return entry.second == 100; })->first;
  }
  std::int32_t sum = 0;
  for (const auto& entry : weights) sum += entry.second;
  const std::int32_t drawn = engine::Random::Shared().Range(0, sum);
  std::int32_t running = 0;
  for (const auto& [type, weight] : weights) {
    // Weights 30, 100 and 100 give running sums 30, 130 and 230: a drawn 29 takes the first type,
    // 30 the second. A weight of 0 does not raise the sum, so its type cannot be drawn.
    running += weight;
    if (drawn < running) return type;
  }
  return std::nullopt;
}

}  // namespace Game
