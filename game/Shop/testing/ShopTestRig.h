/*
 * Builds a working shop for tests: a wallet, three buyers and the shop itself, joined by signals,
 * with what happens written down as text. The constructor declares the signals, makes the wallet
 * and then the shop, and subscribes last. Prepare must run before Buy, since it registers the
 * items of the configs. After that a test calls Buy and compares events and Coins with what it
 * expects.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/testing/TestAdDoubles.h"
#include "engine/signals/SignalBus.h"
#include "framework/Shared/Wallet/testing/TestWallet.h"
#include "game/Shop/Flow/PrepareShopCommand.h"
#include "game/Shop/Logic/ItemPurchaseDataProvider.h"
#include "game/Shop/Logic/Shop.h"
#include "game/Shop/Logic/ShopSignals.h"

namespace Game::Shop::testing {

// The shop over the real wallet (100 coins) and a given saver, prepared as the home start prepares it.
// Every shop signal is recorded as a line, in order. The shop's signals go over the given bus (the wallet's
// own when none is given), so that views built by an application's container see them.
class ShopTestRig {
  // Stays the first member: signals and money are initialised from it, and members are initialised
  // in the order of their declaration.
  Corvath::Wallet::testing::WalletParts walletParts_;

 public:
  explicit ShopTestRig(std::shared_ptr<ShopConfigs> configs, std::shared_ptr<engine::SignalBus> bus = nullptr)
      : signals(bus ? std::move(bus) : walletParts_.signals), configs_(std::move(configs)) {
    // Comes before the Record calls below, which subscribe to these signals on the same bus.
    DeclareShopSignals(*signals);
    wallet = walletParts_.Make(Corvath::Saves::testing::DetachedServices(walletSaves_));
    wallet->PrepareInitial();
    shop = std::make_shared<Shop>(signals, configs_);
    prices = std::make_shared<ItemPurchaseDataProvider>(shop);
    // The money buyer draws on this rig's wallet and the ad buyer on its advertiser, so a test can
    // steer both through those public members.
    buyers = {std::make_shared<MoneyItemBuyer>(wallet, walletParts_.money),
              std::make_shared<AdItemBuyer>(advertiser), std::make_shared<DefaultItemBuyer>()};
    Record<ShopItemUpdated>([](const auto& s) { return "Updated " + s.Id; });
    Record<ShopItemApplied>([](const auto& s) { return "Applied " + s.Id; });
    Record<ShopItemBought>([](const auto& s) { return "Bought " + s.Id + " " + Name(s.BuyingSource); });
    Record<ShopItemSelected>(
        [](const auto& s) { return "Selected " + s.Id + (s.CanBeApplied ? " can be applied" : ""); });
    Record<ShopItemFailedToBuy>(
        [](const auto& s) { return "Failed " + s.Id + " " + Name(s.BuyingSource) + " " + Name(s.PurchaseType); });
    // Listens on the wallet's own bus, not on signals: with a bus passed in, the two differ. Both
    // kinds of line still land in the one events list.
    subscriptions_.push_back(walletParts_.signals->Subscribe<Corvath::Wallet::TransactionCompleted>(
        [this](const Corvath::Wallet::TransactionCompleted& s) { events.push_back("Transaction " + s.Transaction.Info); }));
  }

  static void DeclareShopSignals(engine::SignalBus& bus) {
    bus.DeclareSignal<ShopItemUpdated>().OptionalSubscriber();
    bus.DeclareSignal<ShopItemApplied>().OptionalSubscriber();
    bus.DeclareSignal<ShopItemBought>().OptionalSubscriber();
    bus.DeclareSignal<ShopItemSelected>().OptionalSubscriber();
    bus.DeclareSignal<ShopItemFailedToBuy>().OptionalSubscriber();
  }

  // Registers every listed item over the saver's entries.
  void Prepare(std::shared_ptr<ShopSaver> saver) {
    PrepareShopCommand command;
    command.Inject(configs_, std::move(saver), std::make_shared<ItemFactory>(signals), shop, buyers.money, buyers.ad,
                   buyers.free);
    auto done = command.Execute();
    done.Result();
    // Drops the lines recorded so far, so a test sees only what its own actions cause.
    events.clear();
  }

  bool Buy(const std::string& id) {
    auto bought = shop->TryBuy(id, BuyingSource::Shop, "Shop");
    return bought.Result();
  }
  std::int64_t Coins() const {
    return static_cast<std::int64_t>(wallet->GetAmountOf(Corvath::Wallet::testing::TestCoin::Instance()).Value());
  }

  std::shared_ptr<engine::SignalBus> signals;
  std::shared_ptr<Corvath::Currencies::MoneyFactory> money = walletParts_.money;
  std::shared_ptr<Corvath::Wallet::Wallet> wallet;
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> advertiser =
      std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  std::shared_ptr<Shop> shop;
  std::shared_ptr<ItemPurchaseDataProvider> prices;
  ShopBuyers buyers;
  std::vector<std::string> events;

 private:
  template <class E>
  static std::string Name(E value) {
    return std::string(engine::EnumToName(value));
  }
  template <class Signal, class Describe>
  void Record(Describe describe) {
    // describe is captured by value because the handler outlives this call. The handler also holds
    // this, so the rig must stay at its address while subscribed.
    subscriptions_.push_back(signals->Subscribe<Signal>([this, describe](const Signal& s) { events.push_back(describe(s)); }));
  }

  std::shared_ptr<ShopConfigs> configs_;
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> walletSaves_ =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  // Declared last and so destroyed first, while events, which the handlers write to, still exists.
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game::Shop::testing
