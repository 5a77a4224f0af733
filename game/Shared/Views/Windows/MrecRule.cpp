/*
 * Decides whether a level-end window may carry the medium-rectangle ad, and passes show and hide
 * requests to the advertiser. CanShowMrec first asks Refusal about the general switches, then
 * AllowsBeside about the championship bar. LevelEndMrec sits on top and adds the running count of
 * windows, kept in a shared counter. The ad bindings are optional: without configs or an
 * advertiser the answer is no, and the commands do nothing.
 */
#include "game/Shared/Views/Windows/MrecRule.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Game {

// Returns the first reason that applies, as a string literal for the log, or null when nothing
// stands in the way.
const char* MrecRule::Refusal(const Corvath::Ads::GeneralAdsConfig& config, bool adsDisabled, int overallLevel,
                              const std::string& windowName) {
  if (!config.ShowMRec) return "switched off";
  if (adsDisabled) return "ads are disabled";
  // The level must exceed the threshold: with 4 configured, level 4 is refused and level 5 passes.
  // A threshold of -1 lets level 0 through.
  if (overallLevel <= config.LevelToShowMRec) return "level is too low";
  if (config.AdditionalMrecConfigs) {
    const auto& excluded = config.AdditionalMrecConfigs->NoMrecWindows;
    if (std::find(excluded.begin(), excluded.end(), windowName) != excluded.end()) return "window is excluded";
  }
  return nullptr;
}

bool MrecRule::AllowsBeside(const Corvath::Ads::GeneralAdsConfig& config, bool championshipBarActive,
                            int windowNumber) {
  if (!championshipBarActive) return true;
  const Corvath::Ads::AdditionalMrecConfigs rules = config.AdditionalMrecConfigs.value_or(
      Corvath::Ads::AdditionalMrecConfigs{});
  // Switching on the integer lets a configured value outside the known rule types reach the
  // default, which allows the ad.
  switch (static_cast<int>(rules.MrecRuleType)) {
    case static_cast<int>(Corvath::Ads::MrecRuleType::MrecWindowNumberBased):
      return windowNumber >= rules.LevelCompleteWindowNumToShowMrec;
    case static_cast<int>(Corvath::Ads::MrecRuleType::ChampionshipBarAvailabilityBased):
      return rules.ShowMrecWithChampionshipBar;
    default:
      return true;
  }
}

void ShowMRecCommand::Inject(std::vector<std::shared_ptr<Corvath::Ads::AdsConfigs>> configs,
                             std::vector<std::shared_ptr<Corvath::Ads::IAdDisabler>> disablers,
                             std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertisers,
                             std::vector<std::shared_ptr<InGamePlayerData>> players) {
  configs_ = configs.empty() ? nullptr : configs.front();
  disabler_ = disablers.empty() ? nullptr : disablers.front();
  advertiser_ = advertisers.empty() ? nullptr : advertisers.front();
  player_ = players.empty() ? nullptr : players.front();
}

void ShowMRecCommand::Execute() {
  engine::Log::Info("[Advertisement: MREC] Show MRec command executing.");
  if (advertiser_) advertiser_->ShowMrec(Placement, OverallLevel());
}

bool ShowMRecCommand::CanShowMrec(const std::string& windowName, bool isChampionshipBarActive,
                                  int windowNumber) const {
  if (!configs_ || !advertiser_) return false;
  // Without a disabler bound, ads count as enabled.
  const bool adsDisabled = disabler_ && disabler_->ShouldDisableAds();
  if (const char* refusal = MrecRule::Refusal(configs_->General, adsDisabled, OverallLevel(), windowName)) {
    engine::Log::Info("[Advertisement: MREC] No MRec for " + windowName + ": " + refusal + ".");
    return false;
  }
  return MrecRule::AllowsBeside(configs_->General, isChampionshipBarActive, windowNumber);
}

// Without player data the level is 0, so any threshold of 0 or more refuses the ad.
int ShowMRecCommand::OverallLevel() const { return player_ ? player_->GetOverallLevelNum() : 0; }

void HideBannerCommand::Inject(std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertisers) {
  advertiser_ = advertisers.empty() ? nullptr : advertisers.front();
}

void HideBannerCommand::Execute() {
  if (advertiser_) advertiser_->HideBanner();
}

// Asks with the number this window would have, then stores it, or 0 if the window carries the ad.
// With the bar active and a threshold of 3, windows 1 and 2 are refused, the third carries the ad
// and the next is number 1 again. A window refused for another reason, such as a low level, still
// advances the count.
bool LevelEndMrec::CountWindow(const std::string& windowName) {
  const int number = counter_->MrecWindowNumber() + 1;
  const bool carries = showMrec_->CanShowMrec(windowName, BarActive(), number);
  counter_->SetMrecWindowNumber(carries ? 0 : number);
  return carries;
}

bool LevelEndMrec::AllowsGiftBoxWindow() const {
  return showMrec_->CanShowMrec("GiftBoxWindow", BarActive(), AnyWindowNumber);
}

bool LevelEndMrec::AllowsLevelFailedWindow() const {
  // Passing false for the bar makes AllowsBeside agree at once, so only the general switches can
  // refuse.
  return showMrec_->CanShowMrec("LevelFailedWindow", false, AnyWindowNumber);
}

}  // namespace Game
