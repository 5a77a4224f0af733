#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/Advertiser/IAdDisabler.h"
#include "engine/di/Injection.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/InGamePlayerData.h"
#include "game/Shared/NoAds/NoAdsOfferSaver.h"

namespace Game {

class INoAdsOfferProvider {
 public:
  virtual ~INoAdsOfferProvider() = default;
  virtual bool CanBeShown() = 0;
  virtual void SaveLastOfferLevel() = 0;
};

// Whether the remove-ads offer may pop up now: during play (home window hidden), outside the daily
// challenges, at the configured level points and gaps, while the ads are still on.
class NoAdsOfferProvider final : public INoAdsOfferProvider {
 public:
  using Inject = engine::Constructor<std::shared_ptr<MordaneConfigs>, std::shared_ptr<Corvath::Ads::IAdDisabler>,
                                     std::shared_ptr<NoAdsOfferSaver>, std::shared_ptr<InGamePlayerData>,
                                     std::shared_ptr<ILevelProvider>, std::shared_ptr<IChallengesLevelProvider>,
                                     std::shared_ptr<Corvath::Ui::UiBuilder>>;
  NoAdsOfferProvider(std::shared_ptr<MordaneConfigs> configs, std::shared_ptr<Corvath::Ads::IAdDisabler> ads,
                     std::shared_ptr<NoAdsOfferSaver> saver, std::shared_ptr<InGamePlayerData> playerData,
                     std::shared_ptr<ILevelProvider> levels, std::shared_ptr<IChallengesLevelProvider> challenges,
                     std::shared_ptr<Corvath::Ui::UiBuilder> windows)
      : configs_(std::move(configs)),
        ads_(std::move(ads)),
        saver_(std::move(saver)),
        playerData_(std::move(playerData)),
        levels_(std::move(levels)),
        challenges_(std::move(challenges)),
        windows_(std::move(windows)) {}

  bool CanBeShown() override;
  void SaveLastOfferLevel() override;

  // "TimeAttack" or "Challenges" during a challenge, otherwise the mode's name.
  std::string GetCurrMode() const;
  // The number of the level being played counted over all modes: 1 for a new player.
  std::int32_t SummedLevel() { return playerData_->GetOverallLevelNum() + 1; }

 private:
  bool IsHomeWindowHidden();
  bool IsAtOfferPoint(std::int32_t level) const;

  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<Corvath::Ads::IAdDisabler> ads_;
  std::shared_ptr<NoAdsOfferSaver> saver_;
  std::shared_ptr<InGamePlayerData> playerData_;
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
};

}  // namespace Game
