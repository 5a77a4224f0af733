// The ladder window on its packaged templates with the ladder's real collection and reward provider: the
// chain it builds, each way of paying, the store's delivery with the window open or closed, the rewards
// window before the next card unlocks, and the signals of its end and of the ladder's completion.
#include "game/InAppPurchases/ProposalsLadder/Views/ProposalsLadderWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "game/InAppPurchases/ProposalsLadder/Views/LadderTemplateTypes.h"
#include "game/InAppPurchases/ProposalsLadder/Views/ProposalsLadderWindowOpener.h"
#include "game/InAppPurchases/ProposalsLadder/Views/testing/LadderViewsWorld.h"
#include "game/Shared/Views/testing/WindowTestApp.h"

namespace Game::InAppPurchases {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Opens the window through its opener and the app's UI builder. Tests then press cards, end ads,
// fire store signals and let engine time pass, and read the outcome from the cards, the saved
// ladder, the wallet and the recorded signals.
class ProposalsLadderWindowTest : public ::testing::Test {
 protected:
  // The bindings have to be in place before the first Open, because the window created there works
  // with these instances.
  ProposalsLadderWindowTest() {
    RegisterLadderTemplates(app.Components());
    engine::DiContainer& c = app.Container();
    c.Bind<ProposalsLaddersSettings>().FromInstance(settings);
    c.Bind<InAppPurchasesSaver>().FromInstance(world.saver);
    c.Bind<IIapStore>().FromInstance(world.store);
    c.Bind<Corvath::Ads::IAdvertiser>().FromInstance(world.advertiser);
    c.Bind<LadderProposalCollection>().FromInstance(world.collection);
    c.Bind<IProposalsLaddersController>().FromInstance(world.state);
    world.rewards->Initialize();
    app.Subscribe<ProposalsLadderCompleted>([this] { trace.push_back("completed"); });
    // Shares one list with the completion, so that a test can check which came first. A ladder
    // started at 1000 and closed with four proposals collected adds "closed 1000 4".
    app.Subscribe<ProposalsLadderWindowClosed>([this](const ProposalsLadderWindowClosed& closed) {
      trace.push_back("closed " + std::to_string(closed.LadderStartDateTimeTimeStamp) + " " +
                      std::to_string(closed.CollectedProposalsCount));
    });
    app.Subscribe<ClaimGift>([this](const ClaimGift& gift) { gifts.push_back(gift.Count); });
    settings->LadderProposalViewTemplate = "UI/LadderProposalView";
    settings->LadderProposalConnection = "UI/LadderProposalConnection";
    // FreeTier2, the type of the coins proposal, has no entry, so the third card shows how a
    // proposal without a style is drawn.
    settings->LadderProposalViews = {
        {LadderProposalType::FreeTier1, "LadderCardFree", "UI/LadderProposalItemView"},
        {LadderProposalType::RewardedTier1, "LadderCardRewarded", "UI/LadderProposalItemView"},
        {LadderProposalType::IapTier1, "LadderCardStore", "UI/LadderProposalItemView"}};
    settings->LadderProposalProductIcons = {{ProposalsLadderRewardRewardType::Coins, "Coin"}};
  }

  // Calls the opener directly, without the controller. The result is dereferenced unchecked, so a
  // window must exist after the second has passed.
  ProposalsLadderWindow& Open() {
    opener.CreateWindow(world.state->MasterConfig());
    app.Engine().Seconds(1);
    return *Window();
  }
  // Looks the window up afresh on each call and gives null when there is none. Tests that close
  // and reopen the ladder therefore reach the new window, not a stale reference.
  ProposalsLadderWindow* Window() { return app.Windows().FindWindow<ProposalsLadderWindow>(); }
  LadderProposalRewardsWindow* Rewards() { return app.Windows().FindWindow<LadderProposalRewardsWindow>(); }
  PurchaseProgressWindow* Progress() { return app.Windows().FindWindow<PurchaseProgressWindow>(); }
  LadderProposalView& Card(int index) { return *Window()->ProposalViews().at(static_cast<std::size_t>(index)); }
  std::string Price(int index) {
    return Card(index).GetTransform().Find("Button/Price")->GetGameObject().GetComponent<engine::Text>()->GetText();
  }
  // Calls the card's click handler instead of pressing its button, so a test can also try a card
  // that is already collected. The single frame lets the payment start but is too short for the
  // store request, which waits a second.
  void Pay(int index) {
    Card(index).OnGetProposalButtonClicked();
    app.Engine().Frame();
  }
  // Needs an ad on screen, so Pay on the rewarded card comes first. A failed ASSERT leaves this
  // helper but not the test that called it.
  void WatchAd() {
    ASSERT_TRUE(world.advertiser->IsShowing());
    world.advertiser->End(Corvath::Ads::AdResult::Watched);
    app.Engine().Frame();
  }
  // Claims the open rewards window once its close control has faded in.
  void Claim() {
    app.Engine().Seconds(1.5);
    ASSERT_NE(Rewards(), nullptr);
    app.Press(*Rewards(), "Panel/ClaimButton");
    // Gives the rewards window time to close, since the next card unlocks and the ladder completes
    // only after that.
    app.Engine().Seconds(1);
  }
  // Collects the free proposal through the interface, which leaves the rewarded card unlocked.
  void CollectFirst() {
    Pay(0);
    Claim();
  }
  void Close() {
    Window()->Close();
    app.Engine().Seconds(1);
  }

  Game::testing::WindowTestApp app{"UI/ProposalsLadderWindow",       "UI/LadderProposalView",
                                   "UI/LadderProposalItemView",      "UI/LadderProposalConnection",
                                   "UI/LadderProposalRewardsWindow", "UI/LadderProposalRewardItemView",
                                   "UI/PurchaseProgressWindow"};
  // Members are initialized in order of declaration: the app has to stand above the world and the
  // opener, which resolve the bus and the UI builder from its container.
  testing::LadderViewsWorld world{app.Container().Resolve<engine::SignalBus>(),
                                  app.Container().Resolve<Corvath::Ui::UiBuilder>()};
  std::shared_ptr<ProposalsLaddersSettings> settings = std::make_shared<ProposalsLaddersSettings>();
  ProposalsLadderWindowOpener opener{app.Container().Resolve<Corvath::Ui::UiBuilder>()};
  std::vector<std::string> trace;
  // Counts carried by ClaimGift signals; the free proposal's two shapes hints arrive here as a
  // single 2, while its coins go to the wallet.
  std::vector<std::int32_t> gifts;
};

// Four cards with a connector between neighbours make 4 + 3 = 7 children. The price texts follow
// the price kind: a word for free, watched out of required ads, a coin amount, and the store's own
// local price.
TEST_F(ProposalsLadderWindowTest, TheChainAlternatesCardsAndConnectorsAndOnlyTheFirstCardIsUnlocked) {
  ProposalsLadderWindow& window = Open();
  EXPECT_EQ(window.GetTransform().Find("Panel/Scroll/Viewport/Chain")->ChildCount(), 7);
  ASSERT_EQ(window.ProposalViews().size(), 4u);
  EXPECT_EQ(window.Connections().size(), 3u);
  EXPECT_THAT((std::vector<bool>{Card(0).IsProposalUnlocked(), Card(1).IsProposalUnlocked(),
                                 Card(2).IsProposalUnlocked(), Card(3).IsProposalUnlocked()}),
              ElementsAre(true, false, false, false));
  EXPECT_EQ(Price(0), "Free");
  EXPECT_EQ(Price(1), "0/3");
  EXPECT_EQ(Price(2), "150");
  EXPECT_EQ(Price(3), "4,99 €");
  // The fixture never sets this flag itself; the state double sets it in SetWindowShown.
  EXPECT_TRUE(world.state->ProposalsLadderSave().IsWindowShown) << "opened from a button too";
}

// The balance and the gift are checked before Claim: the reward is paid on collection, and the
// rewards window delays only the next unlock.
TEST_F(ProposalsLadderWindowTest, AFreeCollectionShowsItsRewardsThenUnlocksOnlyTheNextCard) {
  Open();
  Pay(0);
  ASSERT_NE(Rewards(), nullptr);
  EXPECT_EQ(world.wallet->balance, 100);
  EXPECT_THAT(world.wallet->addReasons, ElementsAre("ProposalsLadderReward"));
  EXPECT_THAT(gifts, ElementsAre(2));
  EXPECT_FALSE(Card(1).IsProposalUnlocked()) << "the next card waits for the rewards window";
  EXPECT_FALSE(Window()->Connections()[0]->IsLocked()) << "the connector after the collected card opens at once";
  Claim();
  EXPECT_TRUE(Card(0).IsProposalCollected());
  EXPECT_TRUE(Card(1).IsProposalUnlocked());
  EXPECT_FALSE(Card(2).IsProposalUnlocked()) << "one unlock per collection";
  EXPECT_TRUE(world.Saved("free").IsGivenToPlayer);
  Pay(0);
  EXPECT_EQ(world.wallet->balance, 100) << "a collected card pays nothing again";
}

// The saved count goes 1 after the first ad, stays 1 when the second is not available, then
// reaches 2 and, after reopening, 3. Only the third watched ad meets the price and brings up the
// rewards.
TEST_F(ProposalsLadderWindowTest, ARewardedPriceOfThreeCountsEachWatchedAdAndIsKeptAcrossReopening) {
  Open();
  CollectFirst();
  Pay(1);
  EXPECT_THAT(world.advertiser->fullScreen.back().placement, "LadderProposalPurchase");
  WatchAd();
  EXPECT_EQ(Price(1), "1/3");
  EXPECT_EQ(world.Saved("rewarded").PaymentAmount, 1);
  Pay(1);
  world.advertiser->End(Corvath::Ads::AdResult::NotAvailable);
  app.Engine().Frame();
  EXPECT_EQ(world.Saved("rewarded").PaymentAmount, 1) << "an ad not watched counts nothing";
  Pay(1);
  WatchAd();
  EXPECT_EQ(Price(1), "2/3");
  Close();
  // The new window has to rebuild its cards from the save, so "2/3" here shows that the payment
  // was recorded and not just displayed.
  Open();
  EXPECT_EQ(Price(1), "2/3");
  EXPECT_TRUE(Card(1).IsProposalUnlocked());
  Pay(1);
  WatchAd();
  ASSERT_NE(Rewards(), nullptr);
  Claim();
  EXPECT_TRUE(Card(1).IsProposalCollected());
  EXPECT_TRUE(world.Saved("rewarded").IsGivenToPlayer);
  EXPECT_EQ(world.Saved("rewarded").PaymentAmount, 3);
}

// Marking the first two proposals as given before Open makes the coins card the first uncollected
// one, without paying their rewards. Against the price of 150, a balance of 100 is refused and
// stays whole, while 200 leaves 50. The second Pay also shows that a refusal does not block the
// card.
TEST_F(ProposalsLadderWindowTest, TooFewCoinsSpendNothingAndEnoughDebitTheLadderPurchase) {
  world.Saved("free").IsGivenToPlayer = true;
  world.Saved("rewarded").IsGivenToPlayer = true;
  world.wallet->spends = true;
  world.wallet->balance = 100;
  Open();
  Pay(2);
  EXPECT_EQ(world.wallet->balance, 100);
  EXPECT_EQ(Rewards(), nullptr);
  EXPECT_FALSE(Card(2).IsProposalCollected());
  world.wallet->balance = 200;
  Pay(2);
  EXPECT_EQ(world.wallet->balance, 50);
  EXPECT_THAT(world.wallet->reasons, ElementsAre("LadderProposalPurchase"));
  EXPECT_NE(Rewards(), nullptr);
}

TEST_F(ProposalsLadderWindowTest, AStorePurchaseShowsProgressAndAnUnknownProductOnlyClosesIt) {
  for (const char* id : {"free", "rewarded", "coins"}) world.Saved(id).IsGivenToPlayer = true;
  Open();
  Pay(3);
  EXPECT_NE(Progress(), nullptr);
  EXPECT_THAT(world.store->asked, IsEmpty()) << "the request waits a second";
  app.Engine().Seconds(1.1);
  EXPECT_THAT(world.store->asked, ElementsAre("ladder_tier_1"));
  // The signal names a product outside the ladder: it ends the wait for the store but must not
  // collect the proposal that was being bought.
  app.Signals().Fire(ProductPurchased{"someone_elses_product", false, 1});
  app.Engine().Seconds(1);
  EXPECT_EQ(Progress(), nullptr);
  EXPECT_EQ(Rewards(), nullptr);
  EXPECT_FALSE(world.Saved("store").IsGivenToPlayer);
}

// The store's delivery collects through the collection, as the product's SetBought does, then the processor
// reports the purchase: the open window shows the rewards once and pays them once.
TEST_F(ProposalsLadderWindowTest, AStoreDeliveryWithTheWindowOpenShowsItsRewardsOnce) {
  // Flags written straight to the save pay nothing, so the wallet later holds just the store
  // proposal's 1000 coins.
  for (const char* id : {"free", "rewarded", "coins"}) world.Saved(id).IsGivenToPlayer = true;
  Open();
  Pay(3);
  app.Engine().Seconds(1.1);
  EXPECT_TRUE(world.collection->ConfirmProposalCollect("ladder_tier_1") == false) << "a product id is no proposal id";
  // The id matches regardless of letter case, since the proposal is configured as "store".
  EXPECT_TRUE(world.collection->ConfirmProposalCollect("STORE"));
  // The window now hears of the same purchase a second time, after the collection's own signal.
  // Paying on both would make the balance 2000.
  app.Signals().Fire(ProductPurchased{"ladder_tier_1", false, 4.99});
  EXPECT_FALSE(world.collection->ConfirmProposalCollect("store")) << "collected once";
  app.Engine().Seconds(1);
  EXPECT_EQ(Progress(), nullptr);
  EXPECT_EQ(world.wallet->balance, 1000);
  EXPECT_THAT(trace, IsEmpty()) << "the ladder completes when the last rewards window closes";
  Claim();
  EXPECT_THAT(trace, ElementsAre("completed"));
  EXPECT_EQ(app.Windows().CurrentWindows().size(), 1u) << "one rewards window, closed";
  Close();
  // The count of 4 is the three proposals marked in the save plus the one delivered by the store.
  EXPECT_THAT(trace, ElementsAre("completed", "closed 1000 4"));
}

// With no window open, the collection and the reward provider still save and pay the proposal. The
// later opening reads it as collected, so it neither shows the rewards nor adds another 1000
// coins.
TEST_F(ProposalsLadderWindowTest, AStoreDeliveryWithTheWindowClosedIsShownCollectedAtTheNextOpening) {
  for (const char* id : {"free", "rewarded", "coins"}) world.Saved(id).IsGivenToPlayer = true;
  EXPECT_TRUE(world.collection->ConfirmProposalCollect("store"));
  app.Signals().Fire(ProductPurchased{"ladder_tier_1", false, 4.99});
  EXPECT_EQ(world.wallet->balance, 1000);
  Open();
  EXPECT_TRUE(Card(3).IsProposalCollected());
  EXPECT_EQ(Rewards(), nullptr);
  EXPECT_EQ(world.wallet->balance, 1000);
}

TEST_F(ProposalsLadderWindowTest, AStoreProductWithoutStoreInformationShowsADashAndAMissingStyleKeepsTheTemplates) {
  // Has to happen before Open, because the cards get their price texts while the chain is built.
  world.store->prices.clear();
  ProposalsLadderWindow& window = Open();
  EXPECT_EQ(Price(3), "-");
  // Reads the background from the image on the card's root object. Card 1 differs from the
  // template's "LadderCardFree", which proves that styles are applied where they exist.
  const auto sprite = [&](int index) { return Card(index).GetGameObject().GetComponent<engine::Image>()->Sprite(); };
  EXPECT_EQ(sprite(1), "LadderCardRewarded");
  EXPECT_EQ(sprite(2), "LadderCardFree") << "FreeTier2 has no style here: the template's background stays";
  EXPECT_EQ(window.ProposalViews()[2]->Items().front().Icon, "")
      << "no icon for the bottle part: the row keeps its own";
}

}  // namespace
}  // namespace Game::InAppPurchases
