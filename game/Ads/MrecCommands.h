#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/Advertiser/AdsConfigs.h"
#include "ads/Advertiser/IAdDisabler.h"
#include "ads/Advertiser/IAdvertiser.h"
#include "framework/Scripts/Flow/LockableCommand.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shared/InGamePlayerData.h"
#include "game/Ads/AdLevelState.h"

namespace Game::Ads {

// Where a level-end window may carry a medium-rectangle ad, on plain values.
class MrecRule final {
 public:
  // The log line of the first switch that refuses the medium rectangle whatever the window's place, or none.
  static std::optional<std::string> Refusal(const Corvath::Ads::GeneralAdsConfig& config, bool adsDisabled,
                                            int overallLevel, const std::string& windowName);
  // With the championship bar on screen the configured rule type decides; without it, or without the extra
  // rules, the window may.
  static bool AllowsBeside(const Corvath::Ads::GeneralAdsConfig& config, bool championshipBarActive,
                           int windowNumber);
};

// Shows the medium rectangle of placement "default" for the sort level, and decides whether a window may
// use its medium-rectangle variant. Without the ad layer there is never a medium rectangle.
class ShowMRecCommand final : public Corvath::Commands::LockableCommand {
 public:
  static constexpr const char* Placement = "default";

  void Inject(std::vector<std::shared_ptr<Corvath::Ads::AdsConfigs>> configs,
              std::vector<std::shared_ptr<Corvath::Ads::IAdDisabler>> disablers,
              std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertisers,
              std::vector<std::shared_ptr<InGamePlayerData>> players,
              std::vector<std::shared_ptr<IAdLevelState>> levels = {});

  void Run();
  // Runs once the window has opened: its marker is read where the window rests, not while it still scales
  // in. A window closed before it opened shows nothing.
  void RunOnceOpened(Corvath::Ui::Window& window);
  bool CanShowMrec(const std::string& windowName, bool isChampionshipBarActive, int currentMrecWindowNumber) const;

 protected:
  void Perform() override { Run(); }

 private:
  int OverallLevel() const;
  void LogRuleVerdict(bool barActive, int windowNumber, bool verdict) const;

  std::shared_ptr<Corvath::Ads::AdsConfigs> configs_;
  std::shared_ptr<Corvath::Ads::IAdDisabler> disabler_;
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
  std::shared_ptr<InGamePlayerData> player_;
  std::shared_ptr<IAdLevelState> levels_;
};

// Hides the banner while a window carries the medium rectangle.
class HideBannerCommand final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertisers);
  void Run();

 protected:
  void Perform() override { Run(); }

 private:
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
};

}  // namespace Game::Ads
