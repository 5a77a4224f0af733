/*
 * Fires shop signals at a real ShopGameAnalytics and compares the texts of the events that reach
 * the rig's recording analytics. The fixture makes the router over doubles for prices and wallet
 * and a GiftBoxSaver on detached save services. The tests then set what the router reads when a
 * signal arrives: last played mode, level number, balance, box counter and game status. One test
 * walks a table of signals in a known mode; the other leaves the context at its start values to
 * reach the fallbacks.
 */
#include "game/Analytics/ShopGameAnalytics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Analytics/testing/AnalyticsContextRig.h"
#include "game/Analytics/testing/OffersAnalyticsStandIns.h"
#include "game/Shared/testing/TestWallet.h"
#include "game/Shop/Logic/ShopSignals.h"

namespace Game {
namespace {

using Shop::BuyingSource;
using Shop::PurchaseType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ShopGameAnalyticsTest : public ::testing::Test {
 protected:
  ShopGameAnalyticsTest() {
    // Holds the signals the router follows, declared before Initialize. A handler for a new signal
    // needs its signal added here.
    rig_.Declare<Shop::OpenShopWindow, Shop::ShopClosed, Shop::ShopItemUnlocked, Shop::ShopItemBought,
                 Shop::ShopItemFailedToBuy, Shop::ShopItemSelected, Shop::GetMoreShopCoins, Shop::ShopTutorial>();
    // One item for each outcome of Price(): a coin price of 500, a rewarded item sent as text, and
    // an item with no purchase type, sent as 0.
    items_->items = {{"cube_1", {PurchaseType::Coins, 500}},
                     {"cube_2", {PurchaseType::Rewarded, 0}},
                     {"cube_3", {PurchaseType::None, 0}}};
    router_->Initialize();
  }

  void RankUpBoxes(std::int32_t counter) {
    // The Undefined entry stands first with 9, so code that took the first entry or a sum would
    // give 9 or 13 for a counter of 4.
    giftBoxes_->CurrentBoxSave().GiftBoxesStats =
        std::vector<GiftBoxStatisticsData>{{GiftSource::Undefined, 9}, {GiftSource::RankUpdate, counter}};
  }

  // Members are made in the order declared. The rig comes first because the saver and the router
  // take its parts, and the router comes last because it needs all the others.
  testing::AnalyticsContextRig rig_;
  std::shared_ptr<testing::PricedItems> items_ = std::make_shared<testing::PricedItems>();
  std::shared_ptr<testing::TestWallet> wallet_ = std::make_shared<testing::TestWallet>();
  std::shared_ptr<GiftBoxSaver> giftBoxes_ = std::make_shared<GiftBoxSaver>(
      Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()),
      rig_.signals, std::make_shared<GiftBoxStatus>(rig_.signals), nullptr);
  std::shared_ptr<ShopGameAnalytics> router_ =
      std::make_shared<ShopGameAnalytics>(rig_.analytics, rig_.signals, giftBoxes_, wallet_, rig_.router, items_);
};

TEST_F(ShopGameAnalyticsTest, EachShopSignalSendsItsRow) {
  struct Case {
    std::function<void(engine::SignalBus&)> fire;
    std::string sent;  // empty: nothing is sent
  };
  // The rows share one router and one state, set below before the loop; a row must not change that
  // state for the rows after it.
  const Case cases[] = {
      {[](auto& bus) { bus.Fire(Shop::OpenShopWindow{Shop::OpenShopButtonPlacement::SettingsShopButton}); },
       "firebase OpenShop {source=SettingsShopButton:string}"},
      {[](auto& bus) { bus.Fire(Shop::OpenShopWindow{Shop::OpenShopButtonPlacement::PauseShopButton}); },
       "firebase OpenShop {source=PauseShopButton:string, mode=Sort:string, level=7:int}"},
      {[](auto& bus) { bus.Fire(Shop::ShopClosed{}); }, "firebase CloseShop {}"},
      {[](auto& bus) {
         bus.Fire(Shop::ShopItemUnlocked{"cube_1", "ReachLevel"});
       },
       "firebase ItemUnlock {id=cube_1:string, mode=Sort:string, level=7:int, source=ReachLevel:string}"},
      {[](auto& bus) { bus.Fire(Shop::ShopItemBought{"cube_1"}); },
       "firebase ItemBought {id=cube_1:string, lastMode=Sort:string, level=7:int, price=500:int}"},
      {[](auto& bus) { bus.Fire(Shop::ShopItemBought{"cube_2"}); },
       "firebase ItemBought {id=cube_2:string, lastMode=Sort:string, level=7:int, price=RewardedVideo:string}"},
      {[](auto& bus) { bus.Fire(Shop::ShopItemBought{"cube_3"}); },
       "firebase ItemBought {id=cube_3:string, lastMode=Sort:string, level=7:int, price=0:int}"},
      {[](auto& bus) {
         // The gift source turns the bought signal into ItemDrop, with the counter of 4 sent
         // unchanged.
         bus.Fire(Shop::ShopItemBought{"cube_3", Shop::ShopGroup::SortCubes, BuyingSource::Gift});
       },
       "firebase ItemDrop {id=cube_3:string, lastMode=Sort:string, level=7:int, box=4:int, result=take:string}"},
      {[](auto& bus) {
         // Declining adds one to the same counter, so 4 becomes box=5.
         bus.Fire(Shop::ShopItemFailedToBuy{"cube_3", BuyingSource::Gift, PurchaseType::None});
       },
       "firebase ItemDrop {id=cube_3:string, mode=Sort:string, level=7:int, box=5:int, result=skip:string}"},
      {[](auto& bus) {
         // The signal says Coins while the item table says Rewarded for cube_2; the expected text
         // follows the table.
         bus.Fire(Shop::ShopItemFailedToBuy{"cube_2", BuyingSource::Shop, PurchaseType::Coins});
       },
       "firebase ItemFailedToBuy {id=cube_2:string, purchaseType=Rewarded:enum, lastMode=Sort:string, level=7:int}"},
      {[](auto& bus) {
         bus.Fire(Shop::ShopItemSelected{"cube_1", Shop::ShopGroup::SortCubes, true});
       },
       "firebase ItemSelected {id=cube_1:string, lastMode=Sort:string, level=7:int}"},
      {[](auto& bus) {
         bus.Fire(Shop::ShopItemSelected{"cube_1", Shop::ShopGroup::SortCubes, false});
       },
       ""},
      {[](auto& bus) { bus.Fire(Shop::GetMoreShopCoins{25}); },
       "firebase ShopCoinButton {mode=Sort:string, level=7:int, addCoins=25:int, account=120:amount}"},
      {[](auto& bus) { bus.Fire(Shop::ShopTutorial{}); },
       "firebase ShopIntroTutorial {mode=Sort:string, level=7:int, result=Complete:string}"},
  };
  rig_.context->SetLastPlayed("Sort", 7);
  // Agrees with the last played level above, so rows that carry a level expect 7.
  rig_.levels->CurrentSortLevelNumber().SetTo(7);
  wallet_->balance = 120;
  RankUpBoxes(4);
  for (const Case& c : cases) {
    // Without this, the events of earlier rows would stay in Sent() and the one-element match
    // would fail.
    rig_.analytics->Clear();
    c.fire(*rig_.signals);
    if (c.sent.empty()) {
      EXPECT_THAT(rig_.Sent(), IsEmpty());
    } else {
      EXPECT_THAT(rig_.Sent(), ElementsAre(c.sent));
    }
  }
}

// No mode was played, so "no info" gives level 1, and no box statistics exist, so the boxes are 0
// and 0 + 1. The events are not cleared between signals; all three are compared at the end.
TEST_F(ShopGameAnalyticsTest, AnUnknownModeGivesLevelOneAndNoRankUpEntryCountsAsNone) {
  rig_.signals->Fire(Shop::ShopItemBought{"cube_3", Shop::ShopGroup::SortCubes, BuyingSource::Gift});
  rig_.signals->Fire(Shop::ShopItemFailedToBuy{"cube_3", BuyingSource::Gift, PurchaseType::None});
  // Changes only the status: the same unknown mode now gives level 0 in place of 1.
  rig_.status->Set(GameState::LevelCompleted);
  rig_.signals->Fire(Shop::OpenShopWindow{Shop::OpenShopButtonPlacement::CoinsPanelLevel});
  EXPECT_THAT(rig_.Sent(),
              ElementsAre("firebase ItemDrop {id=cube_3:string, lastMode=no info:string, level=1:int, box=0:int, "
                          "result=take:string}",
                          "firebase ItemDrop {id=cube_3:string, mode=no info:string, level=1:int, box=1:int, "
                          "result=skip:string}",
                          "firebase OpenShop {source=CoinsPanelLevel:string, mode=no info:string, level=0:int}"));
  // The status is still LevelCompleted, so the shop router's 0 above and this -2 belong to the
  // same mode and status.
  EXPECT_EQ(rig_.router->GetLevelInfo("no info"), -2) << "the main router keeps its own rule";
}

}  // namespace
}  // namespace Game
