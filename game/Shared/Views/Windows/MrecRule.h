#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/Advertiser/AdsConfigs.h"
#include "ads/Advertiser/IAdDisabler.h"
#include "ads/Advertiser/IAdvertiser.h"
#include "game/Shared/InGamePlayerData.h"
#include "game/Shared/RateUs/PlayerStatistics.h"

namespace Game {

// Whether the championship's leaderboard bar is shown: a running event whose bar the player sees (registered,
// or the configuration shows it to everyone). The championship answers; without it there is no bar.
class IChampionshipBar {
 public:
  virtual ~IChampionshipBar() = default;
  virtual bool IsBarActive() const = 0;
};

// Where a level-end window may carry a medium-rectangle ad, on plain values.
class MrecRule final {
 public:
  // Why the medium rectangle is refused whatever the window's place, or null when it is not.
  static const char* Refusal(const Corvath::Ads::GeneralAdsConfig& config, bool adsDisabled, int overallLevel,
                             const std::string& windowName);
  // With the championship bar on screen the configured rule type decides; without it the window may.
  static bool AllowsBeside(const Corvath::Ads::GeneralAdsConfig& config, bool championshipBarActive,
                           int windowNumber);
};

// Shows the medium rectangle of placement "default", and decides whether a window may use its
// medium-rectangle variant. Without the ad layer there is never a medium rectangle.
class ShowMRecCommand final {
 public:
  static constexpr const char* Placement = "default";

  void Inject(std::vector<std::shared_ptr<Corvath::Ads::AdsConfigs>> configs,
              std::vector<std::shared_ptr<Corvath::Ads::IAdDisabler>> disablers,
              std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertisers,
              std::vector<std::shared_ptr<InGamePlayerData>> players);

  void Execute();
  bool CanShowMrec(const std::string& windowName, bool isChampionshipBarActive, int windowNumber) const;

 private:
  int OverallLevel() const;

  std::shared_ptr<Corvath::Ads::AdsConfigs> configs_;
  std::shared_ptr<Corvath::Ads::IAdDisabler> disabler_;
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
  std::shared_ptr<InGamePlayerData> player_;
};

// Hides the banner while a window carries the medium rectangle.
class HideBannerCommand final {
 public:
  void Inject(std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertisers);
  void Execute();

 private:
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
};

// The medium rectangle of the level-end windows: which variant a window opens as, and the ad beside it.
class LevelEndMrec final {
 public:
  // The window number the gift box and failed windows ask with: they neither count nor wait for a turn.
  static constexpr int AnyWindowNumber = 999;

  void Inject(std::shared_ptr<ShowMRecCommand> showMrec, std::shared_ptr<HideBannerCommand> hideBanner,
              std::shared_ptr<MrecWindowsCounter> counter, std::vector<std::shared_ptr<IChampionshipBar>> bars) {
    showMrec_ = std::move(showMrec);
    hideBanner_ = std::move(hideBanner);
    counter_ = std::move(counter);
    bar_ = bars.empty() ? nullptr : bars.front();
  }

  // Counts one more level-end window of the name; true when it carries the medium rectangle, and the count
  // starts again.
  bool CountWindow(const std::string& windowName);
  bool AllowsGiftBoxWindow() const;
  // The failed window ignores the championship bar.
  bool AllowsLevelFailedWindow() const;
  void HideBanner() { hideBanner_->Execute(); }
  void ShowMrec() { showMrec_->Execute(); }

 private:
  bool BarActive() const { return bar_ && bar_->IsBarActive(); }

  std::shared_ptr<ShowMRecCommand> showMrec_;
  std::shared_ptr<HideBannerCommand> hideBanner_;
  std::shared_ptr<MrecWindowsCounter> counter_;
  std::shared_ptr<IChampionshipBar> bar_;
};

}  // namespace Game
