#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/core/Lifetime.h"
#include "engine/objects/Transform.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Tween.h"
#include "framework/Scripts/Context/Provider.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/IGameStatusProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TutorialsSystem/ClickingHandAnimation.h"
#include "game/Shared/TutorialsSystem/TutorialView.h"
#include "game/SortGame/Boosters/AdditionalBottleSystem.h"
#include "game/SortGame/Hud/SortGameWindowButtonsProvider.h"
#include "game/Shared/IRouletteWindowState.h"
#include "game/SortGame/Tutorials/ISortTutorialField.h"
#include "game/SortGame/Tutorials/SortTutorialSignals.h"
#include "game/SortGame/Tutorials/SortTutorialsSaver.h"

namespace Game {

// Sort levels from 3 on: after the player's first action, a set time without another one puts the hand on
// the extra-bottle button, where an extra bottle can be had. Any action hides the hint; the hint is over
// for the level once the extra bottle cannot be had or the level is no longer being played.
class AdditionalFlaskTutorialView final : public TutorialView {
 public:
  bool HoldsBackAdBreaks() const override { return false; }

  engine::WeakRef<engine::Transform> clickingHand;
  engine::WeakRef<ClickingHandAnimation> clickingHandAnimation;

  struct Services {
    std::shared_ptr<engine::SignalBus> signalBus;
    std::shared_ptr<Corvath::Core::IProvider<SortGameWindowButtonsProvider>> buttons;
    std::shared_ptr<ILevelProvider> levelProvider;
    std::shared_ptr<ISortTutorialField> field;
    std::shared_ptr<IAdditionalBottleSystem> additionalBottles;
    std::shared_ptr<MordaneConfigs> configs;
    // Unbound: no rewarded ad is ever ready.
    std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser;
    std::shared_ptr<SortTutorialsSaver> saver;
    std::shared_ptr<IGameStatusProvider> status;
    // Unbound: no roulette is open.
    std::shared_ptr<IRouletteWindowState> roulette;
  };
  void Inject(std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<Corvath::Core::IProvider<SortGameWindowButtonsProvider>> buttons,
              std::shared_ptr<ILevelProvider> levelProvider, std::shared_ptr<ISortTutorialField> field,
              std::shared_ptr<IAdditionalBottleSystem> additionalBottles, std::shared_ptr<MordaneConfigs> configs,
              std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertiser,
              std::shared_ptr<SortTutorialsSaver> saver, std::shared_ptr<IGameStatusProvider> status,
              std::vector<std::shared_ptr<IRouletteWindowState>> roulette);

  bool IsHintShown() const { return isHintShown_; }
  bool IsWaiting() const { return delayTween_.IsActive(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  template <class TSignal>
  void UpdateStateOn();
  void UpdateState();
  void Rearm();
  bool ExtraBottleAvailable() const;
  void ShowHint();
  void HideHint(FlaskUsedState state);
  void EndHint();
  static FlaskUsedState StateOf(const TryUseAdditionalBottle& use);

  Services services_;
  engine::Tween delayTween_;
  bool isHintShown_ = false;
  std::vector<engine::Subscription> subscriptions_;
  std::vector<std::pair<engine::UiEvent<>*, engine::UiEvent<>::ListenerId>> fieldListeners_;
  std::optional<engine::UiEvent<int>::ListenerId> selected_;
};

}  // namespace Game
