#include "game/Challenges/Views/ChallengeView.h"

#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void ChallengeView::Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ChallengesSaver> saver,
                           std::shared_ptr<ChallengeAvailabilityChecker> availability,
                           std::shared_ptr<Corvath::Wallet::IWallet> wallet,
                           std::shared_ptr<Corvath::Currencies::MoneyFactory> money,
                           std::shared_ptr<ChallengesLevelProvider> provider) {
  signalBus_ = std::move(signalBus);
  saver_ = std::move(saver);
  availability_ = std::move(availability);
  wallet_ = std::move(wallet);
  money_ = std::move(money);
  provider_ = std::move(provider);
}

std::int32_t ChallengeView::Number() const { return data_.Config ? data_.Config->LevelNumber : 0; }

void ChallengeView::Initialize(const ChallengeData& data, std::int32_t price, std::function<void()> playAction) {
  data_ = data;
  price_ = price;
  playAction_ = std::move(playAction);
  SetTexts(parts_.numberTexts, std::to_string(Number()));
  if (parts_.priceText != nullptr) parts_.priceText->SetText(std::to_string(price_));
  if (parts_.buyButton != nullptr) {
    parts_.buyButton->OnClick().RemoveAllListeners();
    parts_.buyButton->OnClick().AddListener([self = engine::MakeWeak(this)] {
      if (self) self->TryUnlock();
    });
  }
  for (engine::Button* play : parts_.playButtons) {
    play->OnClick().RemoveAllListeners();
    play->OnClick().AddListener([self = engine::MakeWeak(this)] {
      if (self && self->playAction_) self->playAction_();
    });
  }
  debugUnlock_ = signalBus_->Subscribe<DebugUnlockEveryChallenge>([this] { Unlock(); }, Token());
  UpdateView();
}

void ChallengeView::UpdateView() {
  const ChallengeConfig& config = *data_.Config;
  const ChallengeCardFacts facts{.available = availability_->IsChallengeAvailable(config),
                                 .completed = saver_->IsCompleted(config.LevelNumber),
                                 .previousCompleted = availability_->PreviousChallengeCompleted(config),
                                 .bought = saver_->IsUnlocked(config.LevelNumber)};
  const ChallengeCardState state = ChallengeCards::StateOf(facts);
  if (parts_.reachText != nullptr) parts_.reachText->SetText(ChallengeCards::ReachText(config.OpenRule));
  SetTexts(parts_.rewardTexts, std::to_string(data_.Reward ? data_.Reward->Coins : 0));
  for (StarsPanel* stars : parts_.starsPanels) stars->SetupStars(saver_->StarsOf(config.LevelNumber));
  if (state == ChallengeCardState::Unlocked) {
    Unlock();
  } else {
    Show(state);
  }
}

void ChallengeView::TryUnlock() {
  provider_->SetLastLevelNumber(Number());
  if (!wallet_->TrySpend(money_->Create(kCoin, price_), "Challenge_" + std::to_string(Number()))) {
    signalBus_->Fire<NotEnoughCoins>();
    return;
  }
  saver_->Unlock(*data_.Config);
  Unlock();
}

// A bought card shows its play button and tells the page tutorial, on every refresh.
void ChallengeView::Unlock() {
  Show(ChallengeCardState::Unlocked);
  signalBus_->Fire(ChallengeBought{data_.Config->Info()});
}

void ChallengeView::Show(ChallengeCardState state) {
  state_ = state;
  for (std::size_t i = 0; i < parts_.states.size(); ++i) {
    if (parts_.states[i] != nullptr) parts_.states[i]->SetActive(i == static_cast<std::size_t>(state));
  }
}

void ChallengeView::SetTexts(const std::vector<engine::Text*>& texts, const std::string& text) {
  for (engine::Text* label : texts) label->SetText(text);
}

}  // namespace Game
