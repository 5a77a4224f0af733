/*
 * Supplies a working ladder for view tests, built around one purchases save. The state double, the
 * real collection and the reward provider share that save, so a flag set by a test or a payment
 * made by a view is visible to the others. The bus and the UI builder come from the caller, which
 * lets signals and windows meet those of the test's app. Construction declares the signals, fills
 * the save with an unpaid record of each proposal, and then builds the state before the collection
 * that depends on it.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/Advertiser/AdSignals.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Ads/testing/AdBreakDoubles.h"
#include "game/InAppPurchases/IapSignals.h"
#include "game/InAppPurchases/ProposalsLadder/IProposalsLaddersController.h"
#include "game/InAppPurchases/ProposalsLadder/LadderProposalCollection.h"
#include "game/InAppPurchases/ProposalsLadder/ProposalsLadderRewardProvider.h"
#include "game/InAppPurchases/ProposalsLadder/ProposalsLaddersSettings.h"
#include "game/InAppPurchases/Saves/InAppPurchasesSaver.h"
#include "game/InAppPurchases/Stores/testing/PricedStore.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/IRouletteWindowState.h"
#include "game/Shared/Roulette/RouletteSignals.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/testing/TestWallet.h"

namespace Game::InAppPurchases::testing {

// The ladder's state as the views read it: the saved ladder of a real purchases record, a configured ladder
// and a time left that the test sets. Activation at Unix second 1000, now at 5000.
class LadderStateDouble final : public IProposalsLaddersController {
 public:
  LadderStateDouble(std::shared_ptr<InAppPurchasesSaver> saver, ProposalsLadderConfig config)
      : saver_(std::move(saver)), config_(std::move(config)) {}

  bool IsProposalsLadderActive() const override { return active; }
  bool GetIsProposalsLadderActive() override { return active; }
  bool HasAnyBlockingWindowsOpened() override { return blocked; }
  // Returns the live record, so writes through it change the save. The ladders must be set and
  // hold at least one entry, as the world's constructor ensures; just the first is used. The
  // return type is qualified because the method's name hides the type's name inside the class.
  Game::InAppPurchases::ProposalsLadderSave& ProposalsLadderSave() override {
    return saver_->SaveData().ProposalsLaddersSave->ProposalsLadders.front();
  }
  const ProposalsLadderConfig& MasterConfig() const override { return config_; }
  void SetWindowShown() override {
    ProposalsLadderSave().IsWindowShown = true;
    saver_->Save();
  }
  std::int64_t LadderStartTimeStamp() override { return 1000; }
  std::int64_t NowTimeStamp() const override { return 5000; }
  std::optional<double> ActiveSecondsLeft() override { return secondsLeft; }
  // Counted from the save on each call, so proposals that a test marks as given directly are
  // included.
  std::int32_t CollectedProposalsCount() override {
    std::int32_t count = 0;
    for (const auto& proposal : ProposalsLadderSave().LadderProposals) count += proposal.IsGivenToPlayer ? 1 : 0;
    return count;
  }

  bool active = true;
  bool blocked = false;
  // 90000 seconds are 25 hours. The value is independent of the two timestamps above, so a test
  // that needs another time left, or none, sets it here.
  std::optional<double> secondsLeft = 90000;

 private:
  std::shared_ptr<InAppPurchasesSaver> saver_;
  ProposalsLadderConfig config_;
};

// Lets a test decide whether the roulette window counts as open; it starts closed.
class SettableRoulette final : public IRouletteWindowState {
 public:
  bool IsRouletteWindowOpen() const override { return open; }
  bool open = false;
};

// A ladder of four: free, three rewarded ads, 150 coins and the store product "ladder_tier_1"; the free one
// grants 100 coins and two shapes hints.
inline ProposalsLadderConfig FourStepLadder() {
  using Item = LadderProposalItem;
  ProposalsLadderConfig ladder;
  ladder.ProposalsLadderId = "ladder";
  ladder.IsEnabled = true;
  ladder.ShowRules = {24, 48, 1};
  // The order is the order of unlocking. Each entry has the proposal id that keys its save record,
  // the store product id (empty unless sold in the store), the rewards, the type that selects the
  // card's style, the price kind and the amount. Type and price kind are independent: the third is
  // a FreeTier2 that costs 150 coins. The store entry's amount is 0 because its shown price comes
  // from the store.
  ladder.Proposals = {
      {"free",
       "",
       {Item{ProposalsLadderRewardRewardType::Coins, 100}, Item{ProposalsLadderRewardRewardType::ShapesHint, 2}},
       LadderProposalType::FreeTier1,
       LadderProposalPriceType::Free,
       0},
      {"rewarded",
       "",
       {Item{ProposalsLadderRewardRewardType::Undo, 2}},
       LadderProposalType::RewardedTier1,
       LadderProposalPriceType::RewardedAds,
       3},
      {"coins",
       "",
       {Item{ProposalsLadderRewardRewardType::BottlePart, 1}},
       LadderProposalType::FreeTier2,
       LadderProposalPriceType::Coins,
       150},
      {"store",
       "ladder_tier_1",
       {Item{ProposalsLadderRewardRewardType::Coins, 1000}},
       LadderProposalType::IapTier1,
       LadderProposalPriceType::Iap,
       0}};
  return ladder;
}

// The ladder's collaborators over one purchases record: the state double, the real collection and reward
// provider, a wallet, a store with the local price of "ladder_tier_1" and an advertiser whose ads the test
// ends.
struct LadderViewsWorld {
  LadderViewsWorld(std::shared_ptr<engine::SignalBus> bus, std::shared_ptr<Corvath::Ui::UiBuilder> builder,
                   ProposalsLadderConfig ladder = FourStepLadder())
      : signals(Declared(std::move(bus))), windows(std::move(builder)) {
    saver->PrepareInitial();
    // The save gets a record for each configured proposal under the same id, with nothing paid and
    // nothing collected, so lookups by proposal id succeed.
    ProposalsLadderSave record{.ProposalsLadderId = ladder.ProposalsLadderId};
    for (const auto& proposal : ladder.Proposals) record.LadderProposals.push_back({proposal.ProposalId, 0, false});
    saver->SaveData().ProposalsLaddersSave = ProposalsLaddersSave{{record}};
    // The configs and the state double each hold their own copy of the ladder, so a later change
    // to one does not reach the other.
    configs->ProposalsLaddersConfig.MasterProposalLadderConfig = ladder;
    // Built before the collection, which takes the pointer by value here and would otherwise keep
    // a null state.
    state = std::make_shared<LadderStateDouble>(saver, ladder);
    collection = std::make_shared<LadderProposalCollection>(signals, state, saver, wallet, money, windows);
    rewards = std::make_shared<ProposalsLadderRewardProvider>(configs, signals, wallet, money, saver);
    // The key has to equal the fourth proposal's product id; without this entry its card shows a
    // dash.
    store->prices["ladder_tier_1"] = platform::store::ProductMetadata{"Tier 1", "", "4,99 €", 4.99, "EUR"};
  }
  // The id must belong to the ladder, since the lookup's result is dereferenced unchecked. The
  // reference leads into the live save, so tests use it both to check progress and to set it up.
  LadderProposalSave& Saved(const std::string& id) { return *state->ProposalsLadderSave().GetProposalSaveData(id); }

  // The signals that the ladder's views, its collection and the level flow fire.
  template <class... T>
  static void DeclareEach(engine::SignalBus& bus) {
    (..., (bus.IsDeclared<T>() ? void() : void(bus.DeclareSignal<T>())));
  }
  // Runs in the constructor's initializer list, before the saver and the collection receive the
  // bus. Signals that the caller's app has already declared are skipped, so the same bus can be
  // passed in either way.
  static std::shared_ptr<engine::SignalBus> Declared(std::shared_ptr<engine::SignalBus> bus) {
    DeclareEach<IapSaverInitialized, ProposalsLadderRewardCollected, ProposalsLadderCompleted,
                ProposalsLadderWindowClosed, ProposalsLadderActivated, ProposalsLadderDeactivated,
                ShowProposalLadderWindow, ClaimGift, ProductPurchased, ProductPurchaseFailed,
                Corvath::Ads::RewardedAdAvailabilityChanged, CheckConnection, BlockInput, ResumeInput, LevelStarted,
                LevelRestarted, SwitchingToHome, LevelCompleting, LevelCompleted, LevelFailing, CloseRouletteWindow>(
        *bus);
    return bus;
  }

  std::shared_ptr<engine::SignalBus> signals;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows;
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> saves =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  // Its initializer uses the scheduler and the bus, so both must stay declared above it.
  std::shared_ptr<InAppPurchasesSaver> saver =
      std::make_shared<InAppPurchasesSaver>(Corvath::Saves::testing::DetachedServices(saves), signals);
  std::shared_ptr<IapConfigs> configs = std::make_shared<IapConfigs>();
  std::shared_ptr<Game::testing::TestWallet> wallet = std::make_shared<Game::testing::TestWallet>();
  // The coin type is registered as the member is initialized, before the constructor body hands
  // the factory to the collection and the reward provider.
  std::shared_ptr<Corvath::Currencies::MoneyFactory> money = [] {
    auto factory = std::make_shared<Corvath::Currencies::MoneyFactory>();
    factory->Register<Coin>();
    return factory;
  }();
  // This pointer and the next two stay null until the constructor body fills them, because they
  // need the prepared save and the ladder.
  std::shared_ptr<LadderStateDouble> state;
  std::shared_ptr<LadderProposalCollection> collection;
  std::shared_ptr<ProposalsLadderRewardProvider> rewards;
  std::shared_ptr<testing::PricedStore> store = std::make_shared<testing::PricedStore>();
  std::shared_ptr<Ads::testing::RecordingAdvertiser> advertiser = std::make_shared<Ads::testing::RecordingAdvertiser>();
};

}  // namespace Game::InAppPurchases::testing
