/*
 * Declares the extra bottle booster of the sort game: its interface, the objects it works with and
 * the implementation. A button asks for a bottle through TryGetAdditionalBottle and follows the
 * two events to show the stock and whether another use is possible. The stock lives in a stored
 * preference, while the parts added on the level are counted by the capability, so the two change
 * independently. Initialize has to run before the stock is changed.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/async/Task.h"
#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Utils/StoredPreference.h"
#include "game/Shared/BoosterEvent.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ShellSignals.h"
#include "game/SortGame/Boosters/AdditionalBottleCapability.h"
#include "game/SortGame/Boosters/ISortLevelField.h"
#include "game/SortGame/SortLevelController.h"

namespace Game {

// Carries the whole stock after the change, not the difference.
struct AdditionalBottlesCountChanged {
  int count = 0;
};
// Sent with false when a use reaches the level's maximum and with true at each reset, so the same
// value can arrive several times in a row.
struct AbleToUseAdditionalBottleChanged {
  bool able = false;
};

class IAdditionalBottleSystem {
 public:
  virtual ~IAdditionalBottleSystem() = default;
  virtual int AdditionalBottlesCount() const = 0;
  virtual void SetAdditionalBottlesCount(int count) = 0;
  // Counted in parts, not in bottles or uses: two uses of 4 parts give 8.
  virtual float AdditionalBottleUsed() const = 0;
  virtual bool HaveAdditionalBottles() const = 0;
  // The share of the level's parts that watched ads paid for, also in parts.
  virtual float AdBottleUsed() const = 0;
  virtual bool DEV_FreeBottles() const = 0;
  virtual void SetDEV_FreeBottles(bool value) = 0;
  // Tells only whether the level has room left. It can be true with an empty stock, and the next
  // attempt then goes to an ad.
  virtual bool AbleToUseAdditionalBottle() const = 0;
  // The button's action; returns at once.
  virtual void TryGetAdditionalBottle() = 0;
  virtual void AddAdditionalBottles(int count) = 0;
  // The caller has to keep the returned subscription, hence the nodiscard here and on the event
  // below.
  [[nodiscard]] virtual engine::Subscription OnAdditionalBottlesCountChanged(
      std::function<void(const AdditionalBottlesCountChanged&)> handler) = 0;
  [[nodiscard]] virtual engine::Subscription OnAbleToUseAdditionalBottleChanged(
      std::function<void(const AbleToUseAdditionalBottleChanged&)> handler) = 0;
};

// Filled by position where the system is built, so the order of the fields matters. The advertiser
// may be null; the others are used without a check and must be set.
struct AdditionalBottleSystemParts {
  std::shared_ptr<SortModeConfigs> configs;
  std::shared_ptr<IAdditionalBottleCapability> capability;
  std::shared_ptr<ISortLevelField> field;
  // Has to be the same model the capability reads, because the total written after a use is what
  // the capability reloads on a reset.
  std::shared_ptr<SortLevelModel> model;
  std::shared_ptr<SortLevelController> controller;
  std::shared_ptr<IChallengesLevelProvider> challenges;
  std::shared_ptr<engine::SignalBus> signalBus;
  // None bound: no rewarded ad is ever ready.
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser;
};

// Extra empty bottles for a stuck player: each use adds the configured parts (widening the last extra
// bottle first), paid from a stored stock or by a rewarded ad, up to the level's maximum.
class AdditionalBottleSystem final : public IAdditionalBottleSystem, public engine::IInitializable {
 public:
  // Names the ad placement passed to the advertiser.
  static constexpr const char* Placement = "SortAddBottle";
  static constexpr int InitialAdditionalBottlesCount = 0;

  explicit AdditionalBottleSystem(AdditionalBottleSystemParts parts);
  // Makes the stock's preference and subscribes.
  void Initialize() override;

  // Reads as 0 before Initialize has made the preference, so a button may ask early.
  int AdditionalBottlesCount() const override { return stock_ ? stock_->Value() : 0; }
  void SetAdditionalBottlesCount(int count) override;
  float AdditionalBottleUsed() const override { return static_cast<float>(parts_.capability->LevelCapacity()); }
  bool HaveAdditionalBottles() const override { return AdditionalBottlesCount() > 0; }
  float AdBottleUsed() const override;
  bool DEV_FreeBottles() const override { return freeBottles_; }
  void SetDEV_FreeBottles(bool value) override { freeBottles_ = value; }
  bool AbleToUseAdditionalBottle() const override { return parts_.capability->CanIncreaseCapacity(); }
  void TryGetAdditionalBottle() override;
  // Goes through the setter, so a gift is stored and announced like any other change.
  void AddAdditionalBottles(int count) override { SetAdditionalBottlesCount(AdditionalBottlesCount() + count); }
  engine::Subscription OnAdditionalBottlesCountChanged(
      std::function<void(const AdditionalBottlesCountChanged&)> handler) override {
    return countChanged_.Subscribe(std::move(handler));
  }
  engine::Subscription OnAbleToUseAdditionalBottleChanged(
      std::function<void(const AbleToUseAdditionalBottleChanged&)> handler) override {
    return ableChanged_.Subscribe(std::move(handler));
  }

  // The time attack's offer: a whole bottle at once, not paid from the stock.
  void OnTimeAttackExtraBottleOffer() { AddParts(); }

 private:
  // Read anew at each call, so a changed config applies from the next use on.
  const SortAdditionalBottleConfig& Config() const { return parts_.configs->AdditionalBottleConfig; }
  void UseStoredBottle();
  engine::Task<void> WatchAd();
  void AddParts();
  void ChangedField();
  void Reset();
  void OnGift(const ClaimGift& gift);
  void FireTried(bool hasFreeBottles, std::optional<bool> usedAd);

  AdditionalBottleSystemParts parts_;
  // Empty until Initialize, which keeps the constructor from touching stored preferences.
  std::optional<Corvath::Utils::StoredPreference<int>> stock_;
  // Watched ads since the last reset; ads that failed or were broken off are not in it.
  int adUsageCounter_ = 0;
  bool freeBottles_ = false;
  BoosterEvent<AdditionalBottlesCountChanged> countChanged_;
  BoosterEvent<AbleToUseAdditionalBottleChanged> ableChanged_;
  // Declared last and so destroyed first, while the members its handlers use still exist.
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
