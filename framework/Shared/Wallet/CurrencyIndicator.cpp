/*
 * Keeps a text label in step with one currency's balance. Inject has to hand over the services
 * before Start, which looks up the currency, subscribes to two signals and shows the current
 * balance at once. From then on both signals lead to CountTo, which tweens towards the new balance
 * through UpdateValue. The shared state is value_: the number on show, and so the start of the
 * next count.
 */
#include "framework/Shared/Wallet/CurrencyIndicator.h"

#include <stdexcept>

#include "engine/objects/GameObject.h"
#include "engine/tweens/Tweens.h"
#include "framework/Scripts/Utils/StringExtensions.h"

namespace Corvath::Wallet {

void CurrencyIndicator::Inject(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<IWallet> wallet,
                               std::shared_ptr<Currencies::MoneyFactory> money) {
  signals_ = std::move(signals);
  wallet_ = std::move(wallet);
  money_ = std::move(money);
}

void CurrencyIndicator::Awake() {
  if (!counter) {
    if (auto* text = GetComponent<engine::Text>()) counter = engine::MakeWeak(text);
  }
}

void CurrencyIndicator::Start() {
  if (!signals_ || !wallet_ || !money_) throw std::logic_error("CurrencyIndicator started without its services");
  currency_ = &money_->TypeOf(currencyName);
  transactions_ = signals_->Subscribe<TransactionCompleted>(
      [this](const TransactionCompleted& signal) { OnTransaction(signal); }, Token());
  updates_ = signals_->Subscribe<UpdateCoins>([this] { OnUpdateCoins(); }, Token());
  UpdateValue(wallet_->GetAmountOf(*currency_).Value());
}

void CurrencyIndicator::OnDestroy() {
  // The subscriptions and the tween hold `this` in their callbacks, so all three are let go before
  // the object dies.
  transactions_ = {};
  updates_ = {};
  counting_.Kill();
}

void CurrencyIndicator::UpdateValue(double amount) {
  value_ = amount;
  if (auto* text = counter.Get()) text->SetText(Currencies::Amount(amount).ToString());
}

void CurrencyIndicator::OnTransaction(const TransactionCompleted& signal) {
  // This gift is counted later, through OnUpdateCoins; without the return the label would run
  // ahead of it.
  if (Utils::StringExtensions::EqualsIgnoreCase(signal.Transaction.Info, RouletteGiftInfo)) return;
  if (signal.Type != currency_) return;
  CountTo(signal.Value.Value());
}

// The roulette's gift is always coins, whatever this indicator shows.
void CurrencyIndicator::OnUpdateCoins() { CountTo(wallet_->GetAmountOf(money_->TypeOf("Coin")).Value()); }

// Tweens the progress rather than the value, so that balances beyond a float's precision count exactly;
// the last step writes the target itself.
void CurrencyIndicator::CountTo(double target) {
  counting_.Kill();
  // The count starts from what is on show, not from the last target: value_ 150 and target 300
  // show 225 at half progress.
  const double from = value_;
  counting_ = engine::Tweens::Value(0.0f, 1.0f, duration, [this, from, target](float progress) {
                UpdateValue(from + (target - from) * progress);
              })
                  .SetEase(ease)
                  .SetTarget(*this)
                  .OnComplete([this, target] { UpdateValue(target); });
}

}  // namespace Corvath::Wallet
