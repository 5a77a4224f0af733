/*
 * Sets up a real Roulette object on test doubles so that a test can drive it and read back what it
 * did. TestShop and its items stand in for the shop, RouletteTestConfigs gives a known wheel, and
 * RouletteRig wires both to one signal bus and one save scheduler. A test can set the level, then
 * call StartDayAt, which sets the network time and fires InitializeRoulette. The signals that
 * follow end up in lines, spins and updates.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "framework/Shared/Wallet/Transaction.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/InGameEvents/testing/DailyEventRig.h"
#include "game/InGameEvents/testing/InGameEventsDoubles.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/GameStatusProvider.h"
#include "game/Shared/GlobalDateTime/GlobalDateTimeUpdated.h"
#include "game/Shared/InGamePlayerData.h"
#include "game/Shared/Roulette/Roulette.h"
#include "game/Shared/Roulette/RouletteGifts.h"
#include "game/Shared/Roulette/RouletteSignals.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/testing/TestLevelParts.h"
#include "game/Shared/testing/TestWallet.h"
#include "game/Shop/Logic/ShopSignals.h"

namespace Game::testing {

// A shop item whose state the test sets.
class TestShopItem final : public Shop::IShopItem {
 public:
  TestShopItem(std::string id, Shop::ShopGroup group) : id_(std::move(id)), group_(group) {}

  const std::string& Id() const override { return id_; }
  Shop::ShopGroup ShopGroup() const override { return group_; }
  Shop::OpenToBuyCondition OpenToBuyCondition() const override { return {}; }
  std::int32_t OpenToBuyTargetValue() const override { return 0; }
  Shop::PurchaseType PurchaseType() const override { return {}; }
  std::int32_t Price() const override { return 0; }
  bool IsDefault() const override { return isDefault; }
  bool IsBought() const override { return bought; }
  // Reads the same flag as IsDefault and leaves bought alone, so a default item still reports
  // IsBought as false until bought is set too.
  bool IsBoughtByDefault() const override { return isDefault; }
  std::int32_t Payment() const override { return 0; }
  bool IsOpenedToBuy() const override { return opened; }
  // Constant because Apply and Unapply do nothing: an item does not become the applied one even
  // when CanBeApplied is true.
  bool IsApplied() const override { return false; }
  bool CanBeApplied() const override { return bought; }
  void NotifyAboutUpdate() override {}
  // std::exchange sets opened and returns its old value, so the result is true only when this call
  // did the opening: a first call gives true, a second gives false, and after CloseToBuy it gives
  // true again.
  bool OpenToBuy() override { return !std::exchange(opened, true); }
  void CloseToBuy() override { opened = false; }
  // Ignores its arguments, so no price or balance is checked. Setting bought also makes
  // CanBeApplied true.
  void Buy(std::int32_t, bool, bool) override { bought = true; }
  void Return(bool) override { bought = false; }
  void Apply() override {}
  void Unapply() override {}

  bool isDefault = false;
  bool bought = false;
  bool opened = false;

 private:
  std::string id_;
  Shop::ShopGroup group_;
};

// A shop of the items the test adds; nothing is bought through it.
class TestShop final : public Shop::IShop {
 public:
  // Returns the very object that items_ holds, in its concrete type, so a test can change its
  // flags later and readers of the shop see the change. Ids are not compared, so the same id can
  // be added twice.
  std::shared_ptr<TestShopItem> Add(std::string id, Shop::ShopGroup group) {
    auto item = std::make_shared<TestShopItem>(std::move(id), group);
    items_.push_back(item);
    return item;
  }

  const std::vector<std::shared_ptr<Shop::IShopItem>>& Items() const override { return items_; }
  // Keeps the order in which items were added and returns an empty list when none match. The list
  // is a copy, but its pointers share the shop's items.
  std::vector<std::shared_ptr<Shop::IShopItem>> GetItemsOfGroup(Shop::ShopGroup group) const override {
    std::vector<std::shared_ptr<Shop::IShopItem>> found;
    for (const auto& item : items_) {
      if (item->ShopGroup() == group) found.push_back(item);
    }
    return found;
  }
  void RegisterItem(std::shared_ptr<Shop::IShopItem>, std::shared_ptr<Shop::IItemBuyer>) override {}
  // Null even for an id that was added: through this shop, items can be reached only by Items and
  // GetItemsOfGroup.
  std::shared_ptr<Shop::IShopItem> GetItem(std::string_view) const override { return nullptr; }
  std::shared_ptr<Shop::IShopItem> GetAppliedItem(Shop::ShopGroup) const override { return nullptr; }
  void ApplyItem(std::string_view, Shop::ShopGroup) override {}
  std::shared_ptr<Shop::IItemBuyer> GetBuyerFor(std::string_view) const override { return nullptr; }
  bool CanBuy(const std::shared_ptr<Shop::IShopItem>&, std::string_view) const override { return false; }
  bool CanBuy(std::string_view, std::string_view) const override { return false; }
  // Refuses without touching the item; a test that needs a bought item sets the flag or calls Buy
  // on the item itself.
  engine::Task<bool> TryBuy(std::string, Shop::BuyingSource, std::string) override { co_return false; }
  void GiftItem(Shop::ShopGroup) override {}

 private:
  // Holds the interface type and not TestShopItem, so that Items can return a reference to this
  // vector without building another.
  std::vector<std::shared_ptr<Shop::IShopItem>> items_;
};

// The packaged shape of the configuration: one free and two rewarded spins, eight sectors (coins, undo, cube
// skin, medium coins, bottle, hint, block skin, large coins) with equal weights in three rows.
inline std::shared_ptr<RouletteConfigs> RouletteTestConfigs() {
  auto configs = std::make_shared<RouletteConfigs>();
  configs->MainConfigs = RouletteMainConfigs{
      .IsEnabled = true, .MinLevel = 2, .CheckShop = false, .ResetTime = "00:00:00", .Timer = 24, .ExcludedLevels = {}};
  configs->Spins.SpinsList = {{SpinType::Free, 1}, {SpinType::Rewarded, 2}};
  auto& weights = configs->SectorsProbabilities;
  // The same eight recurs in the row lengths, in ProbabilityDistributions and in the length of
  // GiftsList, so these have to be changed together.
  weights.SectorsNumber = 8;
  // Within a row all the weights are equal, so the shares are too: in the second row 2 / (8 x 2) =
  // 1/8, the same as in the others.
  weights.SectorsProbabilities = {std::vector<float>(8, 1.0f), std::vector<float>(8, 2.0f),
                                  std::vector<float>(8, 3.0f)};
  weights.ProbabilityDistributions = std::vector<ProbabilityType>(8, ProbabilityType::Low);
  weights.ProbabilityTypesList = {{ProbabilityType::Low, 1}, {ProbabilityType::Medium, 1}, {ProbabilityType::High, 1}};
  // The order differs from RouletteRig::gifts, where the three coin kinds come first: index 3 is
  // CoinsMedium here but the undo gift there. A sector number is therefore no index into gifts.
  configs->Gifts.GiftsList = {{RouletteGiftType::Coins, 50},          {RouletteGiftType::Undo, 2},
                              {RouletteGiftType::SortBallsSkin, 1},   {RouletteGiftType::CoinsMedium, 100},
                              {RouletteGiftType::AddBottle, 1},       {RouletteGiftType::ShapesHint, 2},
                              {RouletteGiftType::ShapesBlockSkin, 1}, {RouletteGiftType::CoinsLarge, 250}};
  return configs;
}

// 2024-06-15 at the given time of day, UTC.
inline Corvath::Saves::UtcTime June15At(int hours, int minutes = 0) {
  using namespace std::chrono;
  // Adds durations to midnight, so values beyond a day carry over: June15At(24) is midnight of 16
  // June, and June15At(-1) is 23:00 on 14 June.
  return Corvath::Saves::UtcTime(sys_days(year(2024) / June / 15)) + std::chrono::hours(hours) +
         std::chrono::minutes(minutes);
}

// The wheel over test doubles: the signals declared, the save detached, the routines on a manual clock, the
// network clock, the overall level, the shop and the wallet settable; the eight gift kinds in the module's
// order. Claims and shop signals are recorded as lines.
struct RouletteRig {
  explicit RouletteRig(std::shared_ptr<RouletteConfigs> configuration = RouletteTestConfigs())
      : configs(std::move(configuration)) {
    // Comes first in the body, so these signals are declared before the Initialize and Subscribe
    // calls below.
    Declare<InitializeRoulette, Game::ResetRoulette, RouletteUpdated, SpinUsed, GlobalDateTimeUpdated, ClaimGift,
            Corvath::Wallet::UpdateCoins, Shop::ShowClaimedGift, GameStatusChanged, LevelStarted, LevelCompleting,
            LevelFailing>();
    money->Register<Coin>();
    // The level save is prepared before playerData, which was built on levels, and the roulette
    // save before the Roulette that holds the saver.
    levels->PrepareInitial();
    playerData->Initialize();
    saver->PrepareInitial();
    roulette->Initialize();
    // Done in the body because random is declared after roulette and exists only by now. The fixed
    // seed makes a test's draws repeatable.
    roulette->SetRandom(random);
    // Subscribed after the setup above, so signals fired during it are not recorded. A claim of 2
    // ends in "2 roulette" when RouletteGift is set, and in "2" otherwise. The lambdas capture
    // this, so a rig has to stay where it was built.
    recorders.push_back(signals->Subscribe<ClaimGift>([this](const ClaimGift& claim) {
      lines.push_back("ClaimGift " + engine::EnumToName(claim.Gift) + " " + std::to_string(claim.Count) +
                      (claim.RouletteGift ? " roulette" : ""));
    }));
    // Goes into the same list as the claims, so lines shows their relative order. The records in
    // spins and updates are separate and cannot be ordered against it.
    recorders.push_back(signals->Subscribe<Corvath::Wallet::UpdateCoins>([this] { lines.push_back("UpdateCoins"); }));
    recorders.push_back(signals->Subscribe<Shop::ShowClaimedGift>([this] { lines.push_back("ShowClaimedGift"); }));
    recorders.push_back(signals->Subscribe<SpinUsed>([this](const SpinUsed& spin) { spins.push_back(spin); }));
    recorders.push_back(signals->Subscribe<RouletteUpdated>([this] { ++updates; }));
  }

  // The fold declares the signals from left to right. OptionalSubscriber matters because several
  // of them, LevelStarted for one, have no recorder in this rig.
  template <class... Signals>
  void Declare() {
    (signals->DeclareSignal<Signals>().OptionalSubscriber(), ...);
  }

  // The overall level number (mordane + sort + time attack − 3, with the first two at level 1).
  void SetOverallLevel(std::int32_t level) { parts.challenges->timeAttackLevel = level + 1; }
  // The network time is known and the home start asks for the day.
  void StartDayAt(Corvath::Saves::UtcTime now) {
    // Set before the signal goes out, so that a handler reading the clock during Fire sees the new
    // time.
    network->now = now;
    signals->Fire<InitializeRoulette>();
  }

  // The order of the fields is part of the wiring: initialisers use fields declared above them, as
  // signals uses parts and roulette uses timer, saver and gifts. A field moved above one it needs
  // would read an object not yet built.
  LevelProviderParts parts;
  std::shared_ptr<engine::SignalBus> signals = parts.signals;
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> scheduler =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  RoutinesOnManualClock clock;
  std::shared_ptr<RouletteConfigs> configs;
  std::shared_ptr<LevelProvider> levels = parts.Make(Corvath::Saves::testing::DetachedServices(scheduler));
  engine::DiContainer container;
  std::shared_ptr<GameStatusProvider> status = std::make_shared<GameStatusProvider>(container, signals);
  // The one challenges double fills two parameters, and it is also the object that SetOverallLevel
  // writes to.
  std::shared_ptr<InGamePlayerData> playerData =
      std::make_shared<InGamePlayerData>(signals, levels, parts.challenges, status, parts.challenges);
  std::shared_ptr<TestNetworkClock> network = std::make_shared<TestNetworkClock>();
  std::shared_ptr<TestShop> shop = std::make_shared<TestShop>();
  std::shared_ptr<TestWallet> wallet = std::make_shared<TestWallet>();
  std::shared_ptr<Corvath::Currencies::MoneyFactory> money = std::make_shared<Corvath::Currencies::MoneyFactory>();
  std::shared_ptr<RouletteSaver> saver =
      std::make_shared<RouletteSaver>(Corvath::Saves::testing::DetachedServices(scheduler));
  // Built on the manual clock's routines, while the roulette is given network. These are separate
  // sources of time, and StartDayAt sets only the second.
  std::shared_ptr<RouletteTimer> timer = std::make_shared<RouletteTimer>(clock.routines, signals, configs);
  std::vector<std::shared_ptr<IRouletteGift>> gifts{std::make_shared<CoinsRouletteGift>(wallet, money, signals),
                                                    std::make_shared<CoinsMediumRouletteGift>(wallet, money, signals),
                                                    std::make_shared<CoinsLargeRouletteGift>(wallet, money, signals),
                                                    std::make_shared<UndoRouletteGift>(signals),
                                                    std::make_shared<SortBallsSkinRouletteGift>(signals, shop),
                                                    std::make_shared<ShapesBlockSkinSkinRouletteGift>(signals, shop),
                                                    std::make_shared<AddBottleRouletteGift>(signals),
                                                    std::make_shared<ShapesHintRouletteGift>(signals)};
  std::shared_ptr<Roulette> roulette =
      std::make_shared<Roulette>(signals, network, playerData, shop, timer, saver, configs, gifts);
  engine::Random random{7};
  std::vector<std::string> lines;
  std::vector<SpinUsed> spins;
  int updates = 0;
  // Declared last and therefore destroyed first, so the subscriptions go before the records that
  // their lambdas write to.
  std::vector<engine::Subscription> recorders;
};

}  // namespace Game::testing
