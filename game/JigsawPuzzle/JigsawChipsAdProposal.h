#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/async/Task.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/JigsawPuzzle/JigsawGallery.h"
#include "game/JigsawPuzzle/JigsawPuzzleChipProvider.h"
#include "game/JigsawPuzzle/JigsawPuzzleConfigs.h"
#include "game/JigsawPuzzle/JigsawSaver.h"
#include "platform/notifications/DeviceClock.h"

namespace Game {

// When the offer may be made, apart from the scene.
struct JigsawChipsAdProposalRules {
  // The pictures `NotPassed` or `Current`.
  static std::int32_t PicturesLeft(const std::vector<PictureProgress>& pictures);
  // The whole reward can still go into tiles: more than one picture left to open, or the current one has at
  // least `reward` closed tiles.
  static bool ChipsCanBeUsed(const std::vector<PictureProgress>& pictures, std::int32_t reward);
  // Every saved picture passed; none without a saved list.
  static std::optional<bool> AllPassed(const JigsawSave& save);
};

// The offer's cooldown on the device's UTC clock, in memory only: the first offer of a process is never held
// back.
class JigsawChipsAdProposalTimer {
 public:
  using Inject = engine::Constructor<std::shared_ptr<platform::notifications::IDeviceClock>,
                                     std::shared_ptr<JigsawPuzzleConfigs>>;
  JigsawChipsAdProposalTimer(std::shared_ptr<platform::notifications::IDeviceClock> clock,
                             std::shared_ptr<JigsawPuzzleConfigs> configs)
      : clock_(std::move(clock)), configs_(std::move(configs)) {}

  bool IsCooldownPassed() const;
  void SaveProposalShowTime() { lastProposalShowTime_ = clock_->UtcNow(); }

 private:
  std::shared_ptr<platform::notifications::IDeviceClock> clock_;
  std::shared_ptr<JigsawPuzzleConfigs> configs_;
  std::optional<platform::notifications::UtcTime> lastProposalShowTime_;
};

// Counts the ads watched for the offer and pays the chips once the count is reached.
class JigsawChipsAdProposalController {
 public:
  static constexpr const char* RewardedAdPlacement = "JigsawChipsAdProposal";
  using Inject = engine::Constructor<std::shared_ptr<JigsawPuzzleConfigs>, std::shared_ptr<IJigsawPuzzleChipProvider>,
                                     std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>>>;
  JigsawChipsAdProposalController(std::shared_ptr<JigsawPuzzleConfigs> configs,
                                  std::shared_ptr<IJigsawPuzzleChipProvider> wallet,
                                  std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertisers)
      : configs_(std::move(configs)),
        wallet_(std::move(wallet)),
        advertiser_(advertisers.empty() ? nullptr : advertisers.front()) {}

  const JigsawChipsAdProposalConfig& Config() const { return configs_->JigsawChipsAdProposalConfig; }
  std::int32_t CurrentlyWatchedAdsCounter() const { return watched_; }
  bool IsProposalCompleted() const { return watched_ == Config().AdsCount; }
  bool IsRewardedAdReady() const { return advertiser_ && advertiser_->IsRewardedAdReady(); }
  void Reset() { watched_ = 0; }
  // One rewarded ad; a watched one counts. The callback runs after it, and then the reward is paid when the
  // count is reached.
  engine::Task<void> ShowAds(std::function<void()> callback);

 private:
  std::shared_ptr<JigsawPuzzleConfigs> configs_;
  std::shared_ptr<IJigsawPuzzleChipProvider> wallet_;
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
  std::int32_t watched_ = 0;
};

}  // namespace Game
