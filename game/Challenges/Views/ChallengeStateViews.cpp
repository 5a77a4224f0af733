/*
 * Fills the card faces of a challenge and wires their buttons. The locked view sells the
 * challenge: a press spends the price, fades the view out and then runs the action given to
 * Initialize. The unlocked and the completed view share Show, which sets the number, the stars and
 * the play button. Listeners hold the view weakly and are cleared before new ones are added, so a
 * view can be initialized again.
 */
#include "game/Challenges/Views/ChallengeStateViews.h"

#include "engine/objects/GameObject.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void ChallengeViewNotAvailable::Initialize(std::int32_t number, const std::string& reachText) {
  SetChallengeCardText(number_, std::to_string(number));
  SetChallengeCardText(reach_, reachText);
}

void ChallengeViewLocked::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                                 std::shared_ptr<Corvath::Wallet::IWallet> wallet,
                                 std::shared_ptr<Corvath::Currencies::MoneyFactory> money,
                                 std::shared_ptr<ChallengesLevelProvider> provider) {
  signalBus_ = std::move(signalBus);
  wallet_ = std::move(wallet);
  money_ = std::move(money);
  provider_ = std::move(provider);
}

void ChallengeViewLocked::Initialize(std::int32_t number, std::int32_t price, std::int32_t reward,
                                     std::function<void()> unlockAction) {
  number_ = number;
  price_ = price;
  unlockAction_ = std::move(unlockAction);
  SetChallengeCardText(parts_.number, std::to_string(number));
  SetChallengeCardText(parts_.price, std::to_string(price));
  SetChallengeCardText(parts_.reward, std::to_string(reward));
  // Must come after unlockAction_ is stored, because without an action no listener is added.
  ListenToUnlockButton();
}

void ChallengeViewLocked::ListenToUnlockButton() {
  if (parts_.unlockButton == nullptr || !unlockAction_) return;
  // Without this a second Initialize would leave two listeners, and one press would try to buy
  // twice.
  parts_.unlockButton->OnClick().RemoveAllListeners();
  parts_.unlockButton->OnClick().AddListener([self = engine::MakeWeak(this)] {
    if (self) self->TryUnlock(self->unlockAction_);
  });
}

void ChallengeViewLocked::TryUnlock(const std::function<void()>& unlockAction) {
  // Recorded before the payment, so it is set even when the coins fall short.
  provider_->SetLastLevelNumber(number_);
  // Challenge 3 is booked as Challenge_3. A refused payment leaves the listener in place, so the
  // player can press again later.
  if (!wallet_->TrySpend(money_->Create(kCoin, price_), "Challenge_" + std::to_string(number_))) {
    signalBus_->Fire<NotEnoughCoins>();
    return;
  }
  // The view stays visible while it fades; with the listener gone, another press cannot spend a
  // second time.
  if (parts_.unlockButton != nullptr) parts_.unlockButton->OnClick().RemoveAllListeners();
  FadeOutAndHide();
  // The action may replace this view's own copy of it.
  const std::function<void()> action = unlockAction;
  if (action) action();
}

void ChallengeViewLocked::FadeOutAndHide() {
  engine::Tween fade = parts_.fader != nullptr ? parts_.fader->FadeOut() : engine::Tween{};
  // Without a fader, or with a fade that is not running, there is no completion to wait for, so
  // the view is hidden at once.
  if (!fade.IsActive()) {
    GetGameObject().SetActive(false);
    return;
  }
  fade.OnComplete([self = engine::MakeWeak(this)] {
    if (self) self->GetGameObject().SetActive(false);
  });
}

void ChallengePlayView::Show(std::int32_t number, std::int32_t stars, std::function<void()> playAction) {
  playAction_ = std::move(playAction);
  SetChallengeCardText(parts_.number, std::to_string(number));
  if (parts_.stars != nullptr) parts_.stars->SetupStars(stars);
  if (parts_.playButton == nullptr) return;
  parts_.playButton->OnClick().RemoveAllListeners();
  parts_.playButton->OnClick().AddListener([self = engine::MakeWeak(this)] {
    // Looks the action up at the time of the press, so the one stored by the latest Show is what
    // runs.
    if (self && self->playAction_) self->playAction_();
  });
}

void ChallengeViewUnlocked::Initialize(std::int32_t number, std::int32_t stars, std::int32_t reward,
                                       std::function<void()> playAction) {
  Show(number, stars, std::move(playAction));
  SetChallengeCardText(Parts().reward, std::to_string(reward));
}

void ChallengeViewCompleted::Initialize(std::int32_t number, std::int32_t stars, std::function<void()> playAction) {
  Show(number, stars, std::move(playAction));
}

}  // namespace Game
