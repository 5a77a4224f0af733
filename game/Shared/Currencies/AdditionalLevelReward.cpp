/*
 * Picks the bonus offered at a level's end and shows the rewarded ad for it.
 * TryGetAdditionalReward maps the mode to a record, Choose tries that record's offers in order,
 * and Admits tests each against the level. WatchAdForReward is separate: it reports whether the ad
 * was watched and pays nothing itself.
 */
#include "game/Shared/Currencies/AdditionalLevelReward.h"

#include <algorithm>

namespace Game {
namespace {

bool InRange(const LevelRange& range, std::int32_t level) {
  // A negative From is tested first, so with both bounds at -1 the test is level <= -1, which
  // refuses levels from 0 up.
  if (range.From < 0) return level <= range.To;
  if (range.To < 0) return level >= range.From;
  return range.From <= level && level <= range.To;
}

template <class Offer>
bool TryOffer(const std::optional<Offer>& offer, std::int32_t level, CoinsAdditionalRewardType type,
              AdditionalReward& found) {
  if (!offer || !AdditionalLevelReward::Admits(*offer, level)) return false;
  // Hands out a copy, so the offer stays valid if the record changes later. A refused offer leaves
  // `found` untouched.
  found = {type, std::make_shared<const Offer>(*offer)};
  return true;
}

}  // namespace

AdditionalLevelReward::AdditionalLevelReward(std::shared_ptr<CoinRewardConfig> config, TimeAttackBonus timeAttack,
                                             std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertisers)
    : config_(std::move(config)),
      timeAttack_(std::move(timeAttack)),
      advertiser_(advertisers.empty() ? nullptr : std::move(advertisers.front())) {}

bool AdditionalLevelReward::Admits(const CoinsAdditionalRewardConfig& offer, std::int32_t level) {
  const auto& excluded = offer.ExcludedLevels;
  // Exclusion beats the ranges: level 13 is refused in 5..20 when it is listed here.
  if (std::find(excluded.begin(), excluded.end(), level) != excluded.end()) return false;
  return std::any_of(offer.LevelsToShowFromTo.begin(), offer.LevelsToShowFromTo.end(),
                     [level](const LevelRange& range) { return InRange(range, level); });
}

AdditionalReward AdditionalLevelReward::Choose(const std::optional<CoinsAdditionalRewardConfigs>& configs,
                                               std::int32_t level) {
  AdditionalReward found{CoinsAdditionalRewardType::None, nullptr};
  if (!configs || !configs->IsEnabled) return found;
  if (TryOffer(configs->RouletteMultiplierConfig, level, CoinsAdditionalRewardType::RouletteRewardMultiplier, found) ||
      TryOffer(configs->FixedAmountConfig, level, CoinsAdditionalRewardType::FixedAdditionalReward, found)) {
    return found;
  }
  // The result can be ignored, as `found` still says None after a refusal.
  TryOffer(configs->FixedMultiplierConfig, level, CoinsAdditionalRewardType::Multiplier, found);
  return found;
}

AdditionalReward AdditionalLevelReward::TryGetAdditionalReward(const std::string& mode, std::int32_t level) {
  if (mode == "Sort") return Choose(config_->SortCoinsAdditionalRewardConfigs, level);
  if (mode == "Mordane") return Choose(config_->MordaneCoinsAdditionalRewardConfigs, level);
  if (mode == "TimeAttack" && timeAttack_) return Choose(*timeAttack_, level);
  return {CoinsAdditionalRewardType::None, nullptr};
}

engine::Task<bool> AdditionalLevelReward::WatchAdForReward(std::string placement) {
  if (!advertiser_ || !advertiser_->IsRewardedAdReady()) co_return false;
  auto showing = advertiser_->ShowRewardedAd(std::move(placement));
  const Corvath::Ads::ShownAdResult shown = co_await showing;
  co_return shown.AdResult == Corvath::Ads::AdResult::Watched;
}

}  // namespace Game
