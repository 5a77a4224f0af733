#pragma once

#include <memory>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/async/Task.h"
#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/Shared/Currencies/CoinsReward.h"
#include "game/Shared/IChallengeBoostServices.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/Views/Buttons/AdButtons.h"
#include "game/Shared/Views/Effects/ShellEffects.h"

namespace Game {

// The challenge services the boost button reads; each is optional, none bound meaning no challenge runs.
struct ChallengeBoostServices {
  std::vector<std::shared_ptr<IChallengeRewardsConfig>> config;
  std::vector<std::shared_ptr<IChallengeStarsStatus>> stars;
  std::vector<std::shared_ptr<IChallengesSaver>> saver;
  std::vector<std::shared_ptr<IChallengesLevelProvider>> levels;
};

// The challenge-end button that pays more coins for a rewarded ad: the shell's boost coins or the star
// coins, as the challenges' configuration says. Used once: after its ad it fades out; a watched ad marks
// the challenge's saved entry as boosted.
class BoostCoinsButton final : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IBoostCoinsReward> boostReward,
              std::vector<std::shared_ptr<IStarsCoinsReward>> starsReward,
              std::vector<std::shared_ptr<IChallengeRewardsConfig>> config,
              std::vector<std::shared_ptr<IChallengeStarsStatus>> stars,
              std::vector<std::shared_ptr<IChallengesSaver>> saver,
              std::vector<std::shared_ptr<IChallengesLevelProvider>> levels,
              std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertiser);
  void SetParts(engine::Button* button, engine::Text* coinsText, AlphaFader* alphaFader);
  engine::UiEvent<>& Used() { return used_; }

  void Show();
  void Hide();
  // Shows the reward's ad; a second tap while it runs, or after, starts nothing.
  engine::Task<void> WatchAdToGetCoins();

 protected:
  void Start() override;
  void OnDestroy() override { availability_.Reset(); }

 private:
  IGetMoreCoinsReward* ChooseReward() const;
  void UpdateInteractivity(bool adReady);
  // Marks the current challenge's last saved entry; false, with an error, when there is none.
  bool MarkBonusCoinsReceived() const;

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<IBoostCoinsReward> boostReward_;
  std::shared_ptr<IStarsCoinsReward> starsReward_;
  ChallengeBoostServices challenges_;
  OptionalAdvertiser advertiser_;
  engine::WeakRef<engine::Button> button_;
  engine::WeakRef<engine::Text> coinsText_;
  engine::WeakRef<AlphaFader> alphaFader_;
  engine::UiEvent<> used_;
  IGetMoreCoinsReward* reward_ = nullptr;
  bool watching_ = false;
  engine::Subscription availability_;
};

}  // namespace Game
