#pragma once

#include <memory>
#include <string>

#include "ads/Advertiser/AdsConfigs.h"
#include "ads/Advertiser/IAdvertiser.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Flow/Command.h"
#include "framework/Scripts/Flow/LockableCommand.h"
#include "game/Ads/AdLevelState.h"
#include "game/Shared/Statistics/PlayerStatistics.h"

// The ad steps of the level loop's sequences.
namespace Game::Ads {

// Awaits the interstitial of its placement, prefixed by the mode; the sequence goes on when the ad (if any)
// is over, whatever its result.
class ShowAdCommand : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser, std::shared_ptr<IAdLevelState> levels,
              std::shared_ptr<PlayerStatistics> statistics) {
    advertiser_ = std::move(advertiser);
    levels_ = std::move(levels);
    statistics_ = std::move(statistics);
  }
  engine::Task<void> Execute() override;

 protected:
  virtual std::string Placement() const = 0;

 private:
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
  std::shared_ptr<IAdLevelState> levels_;
  std::shared_ptr<PlayerStatistics> statistics_;
};

class ShowLevelFailedAdCommand final : public ShowAdCommand {
 protected:
  std::string Placement() const override { return "LevelFailed"; }
};
class ShowLevelCompletedAdCommand final : public ShowAdCommand {
 protected:
  std::string Placement() const override { return "LevelComplete"; }
};
class ShowRestartAdCommand final : public ShowAdCommand {
 protected:
  std::string Placement() const override { return "Restart"; }
};
class ShowHomeAdCommand final : public ShowAdCommand {
 protected:
  std::string Placement() const override { return "Home"; }
};
class ShowSettingsAdCommand final : public ShowAdCommand {
 protected:
  std::string Placement() const override { return "Settings"; }
};
class ShowAppStartAdCommand final : public ShowAdCommand {
 protected:
  std::string Placement() const override { return "AppStart"; }
};

// Whether a banner is asked for: any level counter past its threshold. The facade then judges the sort
// level on its own.
class BannerRule final {
 public:
  static bool ShouldAsk(const Corvath::Ads::GeneralAdsConfig& config, const AdLevelState& state);
};

// Asks for the banner of its placement with the sort level, in every mode.
class ShowBannerCommand : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<Corvath::Ads::AdsConfigs> configs, std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser,
              std::shared_ptr<IAdLevelState> levels) {
    configs_ = std::move(configs);
    advertiser_ = std::move(advertiser);
    levels_ = std::move(levels);
  }

 protected:
  virtual std::string Placement() const = 0;
  void Perform() override;
  const AdLevelState State() const { return levels_->Read(); }

 private:
  std::shared_ptr<Corvath::Ads::AdsConfigs> configs_;
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
  std::shared_ptr<IAdLevelState> levels_;
};

class ShowHomeWindowBannerCommand final : public ShowBannerCommand {
 protected:
  std::string Placement() const override { return "HomeWindow"; }
};

class ShowLevelBannerCommand final : public ShowBannerCommand {
 protected:
  std::string Placement() const override { return State().ModePrefix() + "Level"; }
};

// Hides the medium rectangle; windows also hold the shared one and run it directly.
class HideMRecCommand final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser) { advertiser_ = std::move(advertiser); }
  void Run() { advertiser_->HideMrec(); }

 protected:
  void Perform() override { Run(); }

 private:
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
};

// Tells the mediator choice the mode and the level counters.
class UpdateAdMediatorProviderCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IAdLevelState> levels) {
    signalBus_ = std::move(signalBus);
    levels_ = std::move(levels);
  }
  engine::Task<void> Execute() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<IAdLevelState> levels_;
};

}  // namespace Game::Ads
