/*
 * Decides whether the remove-ads offer may show and remembers the level at which it did.
 * CanBeShown goes through the switches, the mode and the home window before it looks at levels.
 * SaveLastOfferLevel then stores the summed level under the current mode's text, and the next
 * check measures its gap from those stored levels.
 */
#include <algorithm>
#include <numeric>

#include "framework/Scripts/Utils/StringExtensions.h"
#include "game/Shared/NoAds/NoAdsOfferProvider.h"
#include "game/Shared/Views/Windows/HomeWindow.h"

namespace Game {

// Keeps one entry per mode text: a known mode has its level overwritten, a new one is appended.
void NoAdsOfferSaver::SetLastOfferLevel(std::int32_t levelNum, const std::string& gameMode) {
  auto& entries = save_.OfferData;
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [&gameMode](const NoAdsOfferData& entry) { return entry.GameMode == gameMode; });
  if (found != entries.end()) {
    found->Level = levelNum;
  } else {
    entries.push_back({.Level = levelNum, .GameMode = gameMode});
  }
  ScheduleSave();
}

std::int32_t NoAdsOfferSaver::GetLastSumLevel() const {
  return std::accumulate(save_.OfferData.begin(), save_.OfferData.end(), 0,
                         [](std::int32_t sum, const NoAdsOfferData& entry) { return sum + entry.Level; });
}

bool NoAdsOfferProvider::CanBeShown() {
  const NoAdsOfferConfigs& config = configs_->NoAdsOfferConfigs;
  if (!config.IsOfferEnabled || ads_->ShouldDisableAds()) return false;
  // Time attack has its own mode text, so it passes this check and only the other challenges are
  // refused.
  if (Corvath::Utils::StringExtensions::EqualsIgnoreCase(GetCurrMode(), InGamePlayerData::ChallengesMode)) return false;
  if (!IsHomeWindowHidden()) return false;
  const std::int32_t level = SummedLevel();
  if (level < 1 || level < config.MinLevel || !IsAtOfferPoint(level)) return false;
  return saver_->CanShow(level, config.LevelsGapToNextOffer);
}

// The last offer point at or below the level must be a real level.
bool NoAdsOfferProvider::IsAtOfferPoint(std::int32_t level) const {
  const NoAdsOfferConfigs& config = configs_->NoAdsOfferConfigs;
  const std::int32_t gap = config.LevelsGapToNextOffer;
  // A gap of 0 would divide by zero, so MinLevel is then the only point. With MinLevel 0 and gap
  // 5, level 3 gives point 0 and is refused, while level 7 gives point 5 and passes.
  const std::int32_t point = gap == 0 ? config.MinLevel : config.MinLevel + gap * ((level - config.MinLevel) / gap);
  return point >= 1 && level >= point;
}

bool NoAdsOfferProvider::IsHomeWindowHidden() {
  const HomeWindow* home = windows_->FindWindow<HomeWindow>();
  // A home window that cannot be found counts as not hidden, so no offer shows.
  return home != nullptr && !home->GetGameObject().ActiveSelf();
}

void NoAdsOfferProvider::SaveLastOfferLevel() { saver_->SetLastOfferLevel(SummedLevel(), GetCurrMode()); }

std::string NoAdsOfferProvider::GetCurrMode() const {
  if (challenges_->Active()) {
    const auto challenge = challenges_->CurrentChallenge();
    return challenge && challenge->IsTimeAttack ? InGamePlayerData::TimeAttackMode : InGamePlayerData::ChallengesMode;
  }
  return ToString(levels_->CurrentMode());
}

}  // namespace Game
