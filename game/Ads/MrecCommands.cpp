/*
 * Decides whether a window may carry the medium rectangle, shows it, and hides the banner. The
 * decision has two stages: the general refusals, then the rule for a window beside the
 * championship bar. Showing does not repeat the decision, so a caller that wants the rules applied
 * asks CanShowMrec before it runs the command. Dependencies arrive as lists that may be empty, and
 * a missing one changes the answer or makes the step do nothing.
 */
#include "game/Ads/MrecCommands.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Game::Ads {
namespace {

constexpr const char* Tag = "[Advertisement: MREC] ";

// An empty list gives null, which marks the dependency as absent; entries after the first are
// ignored.
template <class T>
std::shared_ptr<T> FirstOf(const std::vector<std::shared_ptr<T>>& bound) {
  return bound.empty() ? nullptr : bound.front();
}

const char* Text(bool value) { return value ? "True" : "False"; }

}  // namespace

// The order of the checks decides which reason is logged, since only the first one that applies is
// returned.
std::optional<std::string> MrecRule::Refusal(const Corvath::Ads::GeneralAdsConfig& config, bool adsDisabled,
                                             int overallLevel, const std::string& windowName) {
  if (!config.ShowMRec) return std::string(Tag) + "MREC disabled in configs.";
  if (adsDisabled) return std::string(Tag) + "Ads disabled.";
  // The threshold level itself is refused: with 4 configured, level 4 fails and level 5 passes.
  if (overallLevel <= config.LevelToShowMRec) {
    return std::string(Tag) + "Can't be shown on level. CurrLevel = " + std::to_string(overallLevel) +
           ", minLevel = " + std::to_string(config.LevelToShowMRec);
  }
  if (config.AdditionalMrecConfigs) {
    const auto& excluded = config.AdditionalMrecConfigs->NoMrecWindows;
    // The window name must match an entry exactly, including case.
    if (std::find(excluded.begin(), excluded.end(), windowName) != excluded.end()) {
      return std::string(Tag) + "MREC disabled on this window.";
    }
  }
  return std::nullopt;
}

bool MrecRule::AllowsBeside(const Corvath::Ads::GeneralAdsConfig& config, bool championshipBarActive,
                            int windowNumber) {
  if (!championshipBarActive || !config.AdditionalMrecConfigs) return true;
  const Corvath::Ads::AdditionalMrecConfigs& rules = *config.AdditionalMrecConfigs;
  // Compared as plain numbers so that a configured value outside the enum reaches the default
  // branch, which lets the window have its rectangle.
  switch (static_cast<int>(rules.MrecRuleType)) {
    case static_cast<int>(Corvath::Ads::MrecRuleType::MrecWindowNumberBased):
      // Unlike the level check this one includes its limit: with 3 configured, window 2 is refused
      // and window 3 allowed.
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
                             std::vector<std::shared_ptr<InGamePlayerData>> players,
                             std::vector<std::shared_ptr<IAdLevelState>> levels) {
  configs_ = FirstOf(configs);
  disabler_ = FirstOf(disablers);
  advertiser_ = FirstOf(advertisers);
  player_ = FirstOf(players);
  levels_ = FirstOf(levels);
}

void ShowMRecCommand::Run() {
  engine::Log::Info(std::string(Tag) + "Show MRec command executing.");
  // The facade judges the sort level in every mode.
  if (advertiser_) advertiser_->ShowMrec(Placement, levels_ ? levels_->Read().SortLevelNumber : 0);
}

void ShowMRecCommand::RunOnceOpened(Corvath::Ui::Window& window) {
  if (!window.IsOpening()) {
    Run();
    return;
  }
  // A window shown again later opens again; the rectangle was already placed for it.
  auto pending = std::make_shared<bool>(true);
  // The listener is not removed after its first call, so the shared flag turns later openings into
  // no-ops. It holds a bare pointer to this command, which must therefore live as long as the
  // window can still raise the event.
  window.Opened().AddListener([this, pending] {
    if (!*pending) return;
    *pending = false;
    Run();
  });
}

bool ShowMRecCommand::CanShowMrec(const std::string& windowName, bool isChampionshipBarActive,
                                  int currentMrecWindowNumber) const {
  // Without configs or an advertiser the answer is no, and nothing is logged. A missing disabler
  // counts as ads being enabled.
  if (!configs_ || !advertiser_) return false;
  const auto& general = configs_->General;
  const bool adsDisabled = disabler_ && disabler_->ShouldDisableAds();
  if (const auto refusal = MrecRule::Refusal(general, adsDisabled, OverallLevel(), windowName)) {
    engine::Log::Info(*refusal);
    return false;
  }
  const bool verdict = MrecRule::AllowsBeside(general, isChampionshipBarActive, currentMrecWindowNumber);
  LogRuleVerdict(isChampionshipBarActive, currentMrecWindowNumber, verdict);
  return verdict;
}

void ShowMRecCommand::LogRuleVerdict(bool barActive, int windowNumber, bool verdict) const {
  const auto& rules = configs_->General.AdditionalMrecConfigs;
  // The -1 stands for absent extra rules and must equal no rule type, because both typed branches
  // below read through rules.
  const int type = rules ? static_cast<int>(rules->MrecRuleType) : -1;
  if (type == static_cast<int>(Corvath::Ads::MrecRuleType::ChampionshipBarAvailabilityBased)) {
    engine::Log::Info(std::string(Tag) + "isChampionshipBarActive=" + Text(barActive) +
                      ", InterstitialConfig.General.AdditionalMrecConfigs.ShowMrecWithChampionshipBar=" +
                      Text(rules->ShowMrecWithChampionshipBar) + " Can show=" + Text(verdict));
  } else if (type == static_cast<int>(Corvath::Ads::MrecRuleType::MrecWindowNumberBased)) {
    engine::Log::Info(std::string(Tag) + "isChampionshipBarActive=" + Text(barActive) +
                      ", currentMrecWindowNumber >= "
                      "InterstitialConfig.General.AdditionalMrecConfigs.LevelCompleteWindowNumToShowMrec=" +
                      std::to_string(windowNumber) + " >= " + std::to_string(rules->LevelCompleteWindowNumToShowMrec) +
                      " Can show=" + Text(verdict));
  } else {
    // Reached without extra rules or with an unlisted type. AllowsBeside answers yes in both
    // cases, so the verdict needs no printing.
    engine::Log::Info(std::string(Tag) + "MREC can be shown.");
  }
}

// Without player data the level is 0, which any threshold of 0 or more refuses.
int ShowMRecCommand::OverallLevel() const { return player_ ? player_->GetOverallLevelNum() : 0; }

void HideBannerCommand::Inject(std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertisers) {
  advertiser_ = FirstOf(advertisers);
}

void HideBannerCommand::Run() {
  if (advertiser_) advertiser_->HideBanner();
}

}  // namespace Game::Ads
