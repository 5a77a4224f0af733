#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/signals/SignalBus.h"
#include "engine/templates/TemplateStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/Challenges/ChallengeConfigs.h"
#include "game/Challenges/ChallengeLevelsLoader.h"
#include "game/Challenges/Views/ChallengeCards.h"
#include "game/Challenges/Views/ChallengeView.h"
#include "game/Shared/Settings/SettingsJson.h"
#include "game/Shared/Views/Windows/HomeWindowPage.h"

namespace Game {

// "Settings/Challenges": the card's template.
struct ChallengesViewSettings {
  std::string challengeViewTemplate = "UI/ChallengeView";
};
MORDANE_SETTINGS_RECORD(ChallengesViewSettings, challengeViewTemplate)

// Makes the cards: each from the settings' template, priced in creation order, playing its challenge.
class ChallengeViewsFactory {
 public:
  static constexpr float kPlayDelaySeconds = 0.5f;

  using Inject = engine::Constructor<std::shared_ptr<engine::TemplateStore>, std::shared_ptr<ChallengesViewSettings>,
                                     std::shared_ptr<ChallengeConfigs>, std::shared_ptr<engine::SignalBus>>;
  ChallengeViewsFactory(std::shared_ptr<engine::TemplateStore> templates, std::shared_ptr<ChallengesViewSettings> settings,
                        std::shared_ptr<ChallengeConfigs> configs, std::shared_ptr<engine::SignalBus> signalBus)
      : templates_(std::move(templates)),
        settings_(std::move(settings)),
        configs_(std::move(configs)),
        signalBus_(std::move(signalBus)) {}

  ChallengeView& Create(const ChallengeData& data, engine::Transform* parent);
  // Darkens the screen, then after half a second leaves for challenge play and starts the challenge.
  void ChallengeViewPlayAction(const std::shared_ptr<ChallengeConfig>& config) const;

 private:
  std::shared_ptr<engine::TemplateStore> templates_;
  std::shared_ptr<ChallengesViewSettings> settings_;
  std::shared_ptr<ChallengeConfigs> configs_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  ChallengePrices prices_;
};

// Page 0 of the home window: one card per loaded challenge, in play order.
class ChallengesScreen final : public HomeWindowPage {
 public:
  static constexpr float kScrollDelaySeconds = 0.5f;

  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ChallengeViewsFactory> factory,
              std::shared_ptr<ChallengeLevelsLoader> loader) {
    signalBus_ = std::move(signalBus);
    factory_ = std::move(factory);
    loader_ = std::move(loader);
  }
  void SetParts(engine::GameObject* cardsParent, engine::ScrollRect* scroll) {
    cardsParent_ = engine::MakeWeak(cardsParent);
    scroll_ = engine::MakeWeak(scroll);
  }

  // Creates the cards once; only the first keeps the page tutorial's buy and play markers.
  void Initialize() override;
  void UpdateView() override;
  void SendChallengesPageOpened();
  // Half a second later the list shows its top.
  void SetNormalizedPosition();

  const std::vector<ChallengeView*>& Cards() const { return cards_; }

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ChallengeViewsFactory> factory_;
  std::shared_ptr<ChallengeLevelsLoader> loader_;
  engine::WeakRef<engine::GameObject> cardsParent_;
  engine::WeakRef<engine::ScrollRect> scroll_;
  std::vector<ChallengeView*> cards_;
};

}  // namespace Game
