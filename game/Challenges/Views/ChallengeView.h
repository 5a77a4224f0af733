#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Currencies/MoneyFactory.h"
#include "framework/Shared/Wallet/IWallet.h"
#include "game/Challenges/ChallengeAvailabilityChecker.h"
#include "game/Challenges/ChallengeLevelsLoader.h"
#include "game/Challenges/ChallengesLevelProvider.h"
#include "game/Challenges/ChallengesSaver.h"
#include "game/Challenges/Views/ChallengeCards.h"
#include "game/Challenges/Views/StarsPanel.h"

namespace Game {

// The template parts of a card: one object per state (in ChallengeCardState order) and what they show.
struct ChallengeViewParts {
  std::array<engine::GameObject*, 5> states{};
  std::vector<engine::Text*> numberTexts;
  engine::Text* reachText = nullptr;
  engine::Text* priceText = nullptr;
  std::vector<engine::Text*> rewardTexts;
  engine::Button* buyButton = nullptr;
  std::vector<engine::Button*> playButtons;
  std::vector<StarsPanel*> starsPanels;
};

// One challenge's card on the challenges page: it shows the state the challenge is in, sells it for coins
// and starts it.
class ChallengeView final : public engine::Component {
 public:
  static constexpr const char* kCoin = "Coin";

  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ChallengesSaver> saver,
              std::shared_ptr<ChallengeAvailabilityChecker> availability, std::shared_ptr<Corvath::Wallet::IWallet> wallet,
              std::shared_ptr<Corvath::Currencies::MoneyFactory> money,
              std::shared_ptr<ChallengesLevelProvider> provider);
  void SetParts(ChallengeViewParts parts) { parts_ = std::move(parts); }

  void Initialize(const ChallengeData& data, std::int32_t price, std::function<void()> playAction);
  void UpdateView();
  // Spends the price; without the coins the shell's get-more-coins window opens.
  void TryUnlock();

  ChallengeCardState State() const { return state_; }
  std::int32_t Price() const { return price_; }
  std::int32_t Number() const;

 protected:
  void OnDestroy() override { debugUnlock_.Reset(); }

 private:
  void Show(ChallengeCardState state);
  void Unlock();
  void SetTexts(const std::vector<engine::Text*>& texts, const std::string& text);

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ChallengesSaver> saver_;
  std::shared_ptr<ChallengeAvailabilityChecker> availability_;
  std::shared_ptr<Corvath::Wallet::IWallet> wallet_;
  std::shared_ptr<Corvath::Currencies::MoneyFactory> money_;
  std::shared_ptr<ChallengesLevelProvider> provider_;
  ChallengeViewParts parts_;
  ChallengeData data_;
  std::int32_t price_ = 0;
  std::function<void()> playAction_;
  ChallengeCardState state_ = ChallengeCardState::NotAvailable;
  engine::Subscription debugUnlock_;
};

}  // namespace Game
