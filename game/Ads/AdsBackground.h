#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/Advertiser/AdTypes.h"
#include "ads/Advertiser/IAdDisabler.h"
#include "ads/Advertiser/IAdvertiser.h"
#include "engine/di/IInitializable.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/templates/TemplateStore.h"
#include "engine/tweens/Tween.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/IModeMoves.h"
#include "platform/ads/IPrimaryAdNetwork.h"

namespace Game::Ads {

// The designer's two panel templates ("Settings/Iap/AdsCustomVisualSettings").
struct AdsCustomVisualSettings {
  std::string MrecBackground = "UI/MrecBackground";
  std::string BannerBackground = "UI/BannerBackground";
};
void from_json(const nlohmann::json& json, AdsCustomVisualSettings& value);

// Where a panel goes under an ad: its anchored position (from the canvas's top-left corner, y up) and size,
// in canvas units.
struct AdPanelPlacement {
  engine::Vector2 anchoredPosition;
  engine::Vector2 size;
};
// The ad's rectangle is in dp from the screen's top-left; the panel's centre sits on the ad's centre and it
// is larger by the offsets (dp) in each direction.
AdPanelPlacement PlaceAdPanel(const Corvath::Ads::AdRect& rectDp, float density, engine::Vector2 canvasScale,
                              engine::Vector2 offsetDp);

class AdsBackgroundAdjuster;

// The no-ads button of a panel: opens the remove-ads offer when the game allows it.
class NoAdsBackgroundButton final : public engine::Component {
 public:
  void Setup(std::shared_ptr<engine::SignalBus> signalBus, std::weak_ptr<AdsBackgroundAdjuster> adjuster) {
    signalBus_ = std::move(signalBus);
    adjuster_ = std::move(adjuster);
  }
  void SetButtonEnabled(bool enabled) { GetGameObject().SetActive(enabled); }
  void ShowNoAdsPopup();

 protected:
  // Its button on the same object runs ShowNoAdsPopup.
  void Awake() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::weak_ptr<AdsBackgroundAdjuster> adjuster_;
};

// The root of a panel template.
class AdBackgroundView final : public engine::Component {
 public:
  NoAdsBackgroundButton* NoAdsButton() const { return noAdsButton_; }
  void SetNoAdsButton(NoAdsBackgroundButton* button) { noAdsButton_ = button; }

 private:
  NoAdsBackgroundButton* noAdsButton_ = nullptr;
};

// Puts a panel under the banner and the medium rectangle while they show, as the visual configuration asks.
// Panels are made on the first show under the current scene's Local root canvas and held weakly: one that
// went with its scene is made again under the canvas of the next.
class AdsBackgroundAdjuster final : public engine::IInitializable,
                                    public std::enable_shared_from_this<AdsBackgroundAdjuster> {
 public:
  static constexpr float ShowDelaySeconds = 0.3f;

  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<MordaneConfigs>,
                                     std::shared_ptr<Corvath::Ads::IAdvertiser>,
                                     std::shared_ptr<Corvath::Ads::IAdDisabler>,
                                     std::shared_ptr<AdsCustomVisualSettings>, engine::TemplateStore&,
                                     std::vector<std::shared_ptr<platform::ads::IPrimaryAdNetwork>>,
                                     std::vector<std::shared_ptr<IModeMoves>>>;
  AdsBackgroundAdjuster(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<MordaneConfigs> configs,
                        std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser,
                        std::shared_ptr<Corvath::Ads::IAdDisabler> disabler,
                        std::shared_ptr<AdsCustomVisualSettings> settings, engine::TemplateStore& templates,
                        std::vector<std::shared_ptr<platform::ads::IPrimaryAdNetwork>> networks,
                        std::vector<std::shared_ptr<IModeMoves>> modeMoves);

  void Initialize() override;

  bool AllowNoAdsOfferToBeShown() const { return allowNoAdsOffer_; }
  void SetAllowNoAdsOfferToBeShown(bool allow) { allowNoAdsOffer_ = allow; }

  // The live panels, for tests and checks; null before the first show or after their canvas went.
  AdBackgroundView* MrecPanel() const { return mrec_.panel.Get(); }
  AdBackgroundView* BannerPanel() const { return banner_.panel.Get(); }

 private:
  struct Slot {
    bool isBanner = false;
    engine::WeakRef<AdBackgroundView> panel;
    engine::Tween pending;
  };

  void OnInitializeHome();
  void FollowNoAdsMoments();
  void OnAdStarted(Slot& slot);
  void OnAdEnded(Slot& slot);
  void Adjust(Slot& slot);
  AdBackgroundView* PanelUnder(Slot& slot, engine::GameObject& canvas);

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
  std::shared_ptr<Corvath::Ads::IAdDisabler> disabler_;
  std::shared_ptr<AdsCustomVisualSettings> settings_;
  engine::TemplateStore& templates_;
  std::shared_ptr<platform::ads::IPrimaryAdNetwork> network_;
  // Each mode's moves: a move closes the offer's moment as a level's start does.
  std::vector<std::shared_ptr<IModeMoves>> modeMoves_;
  float screenDensity_ = 1;
  bool allowNoAdsOffer_ = true;
  Slot mrec_;
  Slot banner_{.isBanner = true, .panel = {}, .pending = {}};
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game::Ads
