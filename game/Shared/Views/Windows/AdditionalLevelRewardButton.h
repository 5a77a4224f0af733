#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/Shared/Currencies/IAdditionalLevelReward.h"
#include "game/Shared/Views/Buttons/AdButtons.h"

namespace Game {

// A level-end bonus button: shows the bonus's rewarded ad; a watched ad hides the button and raises
// `AdditionalRewardGranted`, any other outcome gives the button back and raises `AdditionalRewardCancelled`.
// It is interactable, and its mark reads "AD", only while a rewarded ad is ready ("NO AD" otherwise).
class AdditionalLevelRewardButton : public engine::Component {
 public:
  struct Parts {
    std::string placement;
    engine::Button* button = nullptr;
    engine::Text* adsText = nullptr;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  // The bonus and the advertiser are optional: without either no ad is ever ready.
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::vector<std::shared_ptr<IAdditionalLevelReward>> bonus,
              std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertisers);

  engine::Task<void> WatchAd();
  engine::UiEvent<>& AdditionalRewardGranted() { return granted_; }
  engine::UiEvent<>& AdditionalRewardCancelled() { return cancelled_; }

 protected:
  void Start() override;
  void OnDestroy() override { availability_.Reset(); }

 private:
  bool Ready() const { return bonus_ && advertiser_.IsRewardedAdReady(); }
  void ShowAvailability(bool ready);

  Parts parts_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<IAdditionalLevelReward> bonus_;
  OptionalAdvertiser advertiser_;
  bool watching_ = false;
  engine::UiEvent<> granted_;
  engine::UiEvent<> cancelled_;
  engine::Subscription availability_;
};

// The button placed with the fixed offer.
class FixedAdditionalLevelRewardButton final : public AdditionalLevelRewardButton {};
// The button placed with the bonus roulette.
class RouletteAdditionalLevelRewardButton final : public AdditionalLevelRewardButton {};

}  // namespace Game
