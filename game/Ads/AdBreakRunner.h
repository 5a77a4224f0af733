#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/signals/SignalBus.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Ads/AdBreakServices.h"
#include "game/Ads/AdBreakTypes.h"

namespace Game::Ads {

// How one break runs, apart from what its controller decides before and after.
struct AdBreakRequest {
  // "Idle Ad OnAdBreakWindowCreated " or the app-open break's line.
  std::string createdLog;
  // Appended to the placement prefix: "IdleAd" or "AppOpenAd".
  std::string placementSuffix;
  bool useAppOpenAds = false;
  int rewardAmount = 0;
  RewardType rewardType = RewardType::Coins;
  // Fires the break's own close signal.
  std::function<void()> fireClose;
  // The ad's result; NULL when the window went (another break closed it) before its ad.
  std::function<void(Corvath::Ads::AdResult)> finished;
};

// The part both breaks share: input and game paused, the window over the screen, the ad from its opening
// animation, then input and game resumed exactly once, however the window ends.
class AdBreakRunner final {
 public:
  static constexpr float AdDelaySeconds = 0.5f;

  using Inject =
      engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<Corvath::Ui::UiBuilder>,
                          std::shared_ptr<Corvath::Ads::IAdvertiser>, std::shared_ptr<AdPlacementProvider>>;
  AdBreakRunner(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<Corvath::Ui::UiBuilder> windows,
                std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser, std::shared_ptr<AdPlacementProvider> placements)
      : signalBus_(std::move(signalBus)),
        windows_(std::move(windows)),
        advertiser_(std::move(advertiser)),
        placements_(std::move(placements)) {}

  void Run(AdBreakRequest request);

 private:
  struct Break;
  static engine::Task<void> ShowAd(std::shared_ptr<Break> run);

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
  std::shared_ptr<AdPlacementProvider> placements_;
};

}  // namespace Game::Ads
