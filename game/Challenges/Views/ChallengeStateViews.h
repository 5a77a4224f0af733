#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Currencies/MoneyFactory.h"
#include "framework/Shared/Ui/Components/OneClickButton.h"
#include "framework/Shared/Wallet/IWallet.h"
#include "game/Challenges/ChallengesLevelProvider.h"
#include "game/Challenges/Views/StarsPanel.h"
#include "game/Shared/Views/Effects/ShellEffects.h"

// The five faces of a challenge card, each a view of its own under the card. The card shows one at a time.
namespace Game {

// Writes a text when the template has it.
inline void SetChallengeCardText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

// The challenge cannot be reached yet: its number and the level to reach.
class ChallengeViewNotAvailable final : public engine::Component {
 public:
  void SetParts(engine::Text* number, engine::Text* reach) {
    number_ = number;
    reach_ = reach;
  }
  void Initialize(std::int32_t number, const std::string& reachText);

 private:
  engine::Text* number_ = nullptr;
  engine::Text* reach_ = nullptr;
};

// The challenge waits for the previous one to be won.
class ChallengeViewCompletePrevious final : public engine::Component {
 public:
  void SetParts(engine::Text* number) { number_ = number; }
  void Initialize(std::int32_t number) { SetChallengeCardText(number_, std::to_string(number)); }

 private:
  engine::Text* number_ = nullptr;
};

struct ChallengeViewLockedParts {
  engine::Button* unlockButton = nullptr;
  engine::Text* number = nullptr;
  engine::Text* price = nullptr;
  engine::Text* reward = nullptr;
  AlphaFader* fader = nullptr;
};

// The challenge is for sale: its button spends the price and, once paid, the view fades out of the way.
class ChallengeViewLocked final : public engine::Component {
 public:
  static constexpr const char* kCoin = "Coin";

  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<Corvath::Wallet::IWallet> wallet,
              std::shared_ptr<Corvath::Currencies::MoneyFactory> money,
              std::shared_ptr<ChallengesLevelProvider> provider);
  void SetParts(ChallengeViewLockedParts parts) { parts_ = parts; }

  void Initialize(std::int32_t number, std::int32_t price, std::int32_t reward, std::function<void()> unlockAction);
  // Spends the price and runs the unlock action; without the coins the shell's get-more-coins window opens.
  void TryUnlock(const std::function<void()>& unlockAction);

  std::int32_t Price() const { return price_; }

 protected:
  void OnEnable() override { ListenToUnlockButton(); }

 private:
  void ListenToUnlockButton();
  void FadeOutAndHide();

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Corvath::Wallet::IWallet> wallet_;
  std::shared_ptr<Corvath::Currencies::MoneyFactory> money_;
  std::shared_ptr<ChallengesLevelProvider> provider_;
  ChallengeViewLockedParts parts_;
  std::int32_t number_ = 0;
  std::int32_t price_ = 0;
  std::function<void()> unlockAction_;
};

struct ChallengePlayViewParts {
  Corvath::Ui::OneClickButton* playButton = nullptr;
  engine::Text* number = nullptr;
  StarsPanel* stars = nullptr;
  engine::Text* reward = nullptr;
};

// What the bought and the completed views share: number, stars and a play button that answers one click
// each time the view is shown.
class ChallengePlayView : public engine::Component {
 public:
  void SetParts(ChallengePlayViewParts parts) { parts_ = parts; }

 protected:
  void Show(std::int32_t number, std::int32_t stars, std::function<void()> playAction);
  const ChallengePlayViewParts& Parts() const { return parts_; }
  void OnEnable() override {
    if (parts_.playButton != nullptr) parts_.playButton->ResetButton();
  }

 private:
  ChallengePlayViewParts parts_;
  std::function<void()> playAction_;
};

// The challenge is bought and ready to play, with the coins it pays.
class ChallengeViewUnlocked final : public ChallengePlayView {
 public:
  void Initialize(std::int32_t number, std::int32_t stars, std::int32_t reward, std::function<void()> playAction);
};

// The challenge is won: its stars, and it can be played again.
class ChallengeViewCompleted final : public ChallengePlayView {
 public:
  void Initialize(std::int32_t number, std::int32_t stars, std::function<void()> playAction);
};

}  // namespace Game
