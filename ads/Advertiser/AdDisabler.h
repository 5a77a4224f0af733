/*
 * Keeps the saved no-ads flag and the listeners that want to hear of its changes. RemoveAds and
 * Reset change the flag and notify, while Serialize and Deserialize carry it to and from the save
 * record.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ads/Advertiser/AdDisableSaveData.h"
#include "ads/Advertiser/IAdDisabler.h"
#include "ads/Advertiser/IAdvertiser.h"
#include "engine/di/Injection.h"
#include "engine/di/Lazy.h"
#include "framework/saves/SaveableComponent.h"

namespace Corvath::Ads {

// The no-ads switch: off interstitials, banners and medium rectangles for good; rewarded ads stay.
class AdDisabler final : public Corvath::Saves::SaveableComponent<AdDisableSaveData>, public IAdDisabler {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>, engine::Lazy<IAdvertiser>>;
  AdDisabler(std::shared_ptr<Corvath::Saves::SaveableServices> saves, engine::Lazy<IAdvertiser> advertiser)
      : SaveableComponent(std::move(saves)), advertiser_(std::move(advertiser)) {}

  // Listeners cannot be taken out again, so whatever they capture must outlive this object.
  void AddAdsDisabledListener(std::function<void()> listener) override { disabled_.push_back(std::move(listener)); }
  void AddAdsEnabledListener(std::function<void()> listener) override { enabled_.push_back(std::move(listener)); }
  bool ShouldDisableAds() const override { return shouldDisableAds_; }
  void RemoveAds() override;
  void Reset() override;

  AdDisableSaveData Serialize() override;
  // Loading sets the flag without calling the listeners, so code that depends on a restored state
  // has to ask ShouldDisableAds itself.
  void Deserialize(const AdDisableSaveData& save, Corvath::Saves::UtcTime) override {
    shouldDisableAds_ = save.ShouldDisable;
  }

 private:
  engine::Lazy<IAdvertiser> advertiser_;
  bool shouldDisableAds_ = false;
  std::vector<std::function<void()>> disabled_;
  std::vector<std::function<void()>> enabled_;
};

}  // namespace Corvath::Ads
