#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"

namespace Game {

// The advertiser when the ad layer is bound; none means no ad is ever ready.
class OptionalAdvertiser {
 public:
  explicit OptionalAdvertiser(std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> bound)
      : advertiser_(bound.empty() ? nullptr : std::move(bound.front())) {}
  OptionalAdvertiser() = default;
  bool IsRewardedAdReady() const { return advertiser_ && advertiser_->IsRewardedAdReady(); }
  Corvath::Ads::IAdvertiser* Get() const { return advertiser_.get(); }

 private:
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
};

// A button that shows a rewarded ad: interactable exactly while an ad is ready (its "no connection" view
// shows otherwise); a watched ad raises `watchedAd` and grants the subclass's reward, any other outcome
// raises `skippedAd`.
class RwAdButton : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus,
              std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertiser) {
    signalBus_ = std::move(signalBus);
    advertiser_ = OptionalAdvertiser(std::move(advertiser));
  }
  void SetAdPlacement(std::string placement) { adPlacement_ = std::move(placement); }
  void SetButton(engine::Button* button) { button_ = engine::MakeWeak(button); }
  void SetNoConnection(engine::GameObject* view) { noConnection_ = engine::MakeWeak(view); }
  engine::UiEvent<>& WatchedAd() { return watchedAd_; }
  engine::UiEvent<>& SkippedAd() { return skippedAd_; }

  virtual void OnRewardedAdAvailabilityChanged(bool available) { UpdateButtonInteractivity(available); }
  virtual void UpdateButtonInteractivity(bool ready);
  // Shows the ad and waits for its outcome.
  virtual engine::Task<void> WatchAd();

 protected:
  void Start() override;
  void OnDestroy() override { availability_.Reset(); }
  bool IsRewardedAdReady() const { return advertiser_.IsRewardedAdReady(); }
  virtual void OnAdWatched() = 0;
  virtual void OnAdSkipped() = 0;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  OptionalAdvertiser advertiser_;
  std::string adPlacement_;
  engine::WeakRef<engine::Button> button_;
  engine::WeakRef<engine::GameObject> noConnection_;
  engine::UiEvent<> watchedAd_;
  engine::UiEvent<> skippedAd_;
  engine::Subscription availability_;
};

// Shows one image while a rewarded ad is ready and the other while none is.
class AdAvailabilityView final : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus,
              std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertiser) {
    signalBus_ = std::move(signalBus);
    advertiser_ = OptionalAdvertiser(std::move(advertiser));
  }
  void SetImages(engine::Image* available, engine::Image* notAvailable);

 protected:
  void Start() override;
  void OnDestroy() override { availability_.Reset(); }

 private:
  void Show(bool available);

  std::shared_ptr<engine::SignalBus> signalBus_;
  OptionalAdvertiser advertiser_;
  engine::WeakRef<engine::Image> available_;
  engine::WeakRef<engine::Image> notAvailable_;
  engine::Subscription availability_;
};

}  // namespace Game
