#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/templates/TemplateStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Currencies/MoneyFactory.h"
#include "framework/Shared/Wallet/IWallet.h"
#include "framework/Shared/Wallet/Transaction.h"
#include "framework/debugpanel/DebugComponent.h"

namespace Corvath::Wallet {

// The balance of one currency as "<name> : <balance>", refreshed on every transaction of that currency.
class DebugCurrencyIndicator final : public engine::Component {
 public:
  engine::WeakRef<engine::Text> counter;

  void Inject(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<IWallet> wallet) {
    signals_ = std::move(signals);
    wallet_ = std::move(wallet);
  }
  void Init(const Currencies::ICurrencyType& currency) { currency_ = &currency; }

 protected:
  void Start() override;
  void OnDestroy() override { transactions_ = {}; }

 private:
  void OnTransaction(const TransactionCompleted& signal);

  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<IWallet> wallet_;
  const Currencies::ICurrencyType* currency_ = nullptr;
  engine::Subscription transactions_;
};

// One currency's line: an amount (kept under the raw key "DebugCurrency" + name, 5000 at first) that Add puts
// into the wallet and Retrieve takes out of it.
class CurrencyDebugLine final : public engine::Component {
 public:
  static constexpr const char* KeyPrefix = "DebugCurrency";
  static constexpr int StartDefaultValue = 5000;

  engine::WeakRef<DebugCurrencyIndicator> currencyIndicator;
  engine::WeakRef<engine::InputField> field;

  void Inject(std::shared_ptr<IWallet> wallet) { wallet_ = std::move(wallet); }
  void Init(const Currencies::ICurrencyType& currency);
  void Add();
  void Retrieve();
  // The typed amount, raised to 0; text that is not a 32-bit integer leaves the amount as it was.
  void OnEndEdit(const std::string& text);

  int Amount() const { return amount_; }
  std::string Key() const { return KeyPrefix + name_; }

 protected:
  void Start() override;

 private:
  Currencies::Money Money() const;
  void ShowAmount();

  std::shared_ptr<IWallet> wallet_;
  const Currencies::ICurrencyType* currency_ = nullptr;
  std::string name_;
  int amount_ = StartDefaultValue;
};

// A line for every registered currency; without any currency it removes itself with its page header and
// separation line.
class WalletDebug final : public DebugPanel::DebugComponent {
 public:
  std::string lineTemplate;
  engine::WeakRef<engine::RectTransform> panelRect;

  void Inject(std::shared_ptr<IWallet> wallet, std::shared_ptr<Currencies::MoneyFactory> money,
              engine::TemplateStore& templates) {
    wallet_ = std::move(wallet);
    money_ = std::move(money);
    templates_ = &templates;
  }
  const std::vector<CurrencyDebugLine*>& Lines() const { return lines_; }

 protected:
  void Start() override;

 private:
  void RemoveWithPageNeighbours();

  std::shared_ptr<IWallet> wallet_;
  std::shared_ptr<Currencies::MoneyFactory> money_;
  engine::TemplateStore* templates_ = nullptr;
  std::vector<const Currencies::ICurrencyType*> currencies_;
  std::vector<CurrencyDebugLine*> lines_;
};

}  // namespace Corvath::Wallet
