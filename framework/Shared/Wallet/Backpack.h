/*
 * Declares a store that collects money apart from the wallet and hands it over on request. Amounts
 * stay here until Refresh clears them, either into the wallet or just back to the caller.
 * Listeners hear the new amount after Add or a successful TrySpend, and 0 for each currency paid
 * into the wallet.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/di/Injection.h"
#include "framework/Scripts/Utils/SubscriberList.h"
#include "framework/Shared/Wallet/IBackpack.h"
#include "framework/Shared/Wallet/IWallet.h"

namespace Corvath::Wallet {

class Backpack final : public IBackpack {
 public:
  // Transaction info the wallet gets with what Refresh pays in.
  static constexpr const char* Info = "Backpack";

  using Inject = engine::Constructor<std::shared_ptr<IWallet>>;
  explicit Backpack(std::shared_ptr<IWallet> wallet) : wallet_(std::move(wallet)) {}

  ListenerId AddOnUpdate(UpdateListener listener) override { return listeners_.Add(std::move(listener)); }
  void RemoveOnUpdate(ListenerId id) override { listeners_.Remove(id); }
  void Add(const Currencies::Money& money) override;
  Currencies::Amount GetAmountOf(const Currencies::ICurrencyType& currency) override;
  bool HasAmountOf(const Currencies::Money& money) override;
  bool TrySpend(const Currencies::Money& money) override;
  std::vector<Currencies::Money> GetContent() const override;
  std::vector<Currencies::Money> Refresh(bool applyContents) override;

 private:
  Currencies::Amount& Slot(const Currencies::ICurrencyType& currency);
  void Set(const Currencies::ICurrencyType& currency, Currencies::Amount amount);

  std::shared_ptr<IWallet> wallet_;
  // One entry per currency, in order of first use. The types are held by bare pointer and must
  // outlive the backpack.
  std::vector<std::pair<const Currencies::ICurrencyType*, Currencies::Amount>> contents_;
  Utils::SubscriberList<UpdateListener> listeners_;
};

}  // namespace Corvath::Wallet
