/*
 * Drives purchases, applying and gifts through a small shop of two groups and compares the coin
 * balance, the saved entries and the ordered signals, recorded as text, with what is expected. The
 * save record is prepared first, the items are then bound to its entries, and the recorded signals
 * are cleared before a test acts. Two tables of cases cover buying and applying; single tests
 * cover refusals, ads, gifts and registration. One test runs over a save system in a temporary
 * folder to show that a purchase reaches the stored data.
 */
#include "game/Shop/Logic/Shop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "engine/io/testing/TempDir.h"
#include "framework/saves/SavePipeline.h"
#include "framework/saves/testing/TestSaveSystem.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shop/testing/ShopTestConfigs.h"
#include "game/Shop/testing/ShopTestRig.h"

namespace Game::Shop {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Corvath::Ads::AdResult;

// The order of the ids matters: a gift goes to the first item of the group that is not bought.
constexpr std::string_view kShop = R"({"ShopGroups": [
  {"ShopGroup": "SortCubes", "Items": ["cube_a", "cube_cheap", "cube_dear", "cube_zero", "cube_ad", "cube_free"]},
  {"ShopGroup": "SortBottles", "Items": ["bottle_a", "bottle_b"]}]})";

// The cubes differ in how they are paid for, so that each buyer and each outcome has an item:
// affordable, too dear, priced zero, paid by an ad and free.
std::string Items() {
  using testing::ItemJson;
  return R"({"Items": [)" + ItemJson("cube_a", true, "None", 0, "None", 0) + "," +
         ItemJson("cube_cheap", false, "Sort", 5, "Coins", 80) + "," +
         ItemJson("cube_dear", false, "Sort", 5, "Coins", 150) + "," +
         ItemJson("cube_zero", false, "Sort", 5, "Coins", 0) + "," +
         ItemJson("cube_ad", false, "Sort", 5, "Rewarded", 0) + "," +
         ItemJson("cube_free", false, "None", 0, "None", 0) + "," + ItemJson("bottle_a", true, "None", 0, "None", 0) +
         "," + ItemJson("bottle_b", false, "Sort", 5, "Coins", 10) + "]}";
}

// A prepared shop: the defaults are owned and applied, every other item is open.
class ShopFixture {
 public:
  ShopFixture() : rig(testing::MakeConfigs(kShop, Items())) {
    saver = std::make_shared<ShopSaver>(Corvath::Saves::testing::DetachedServices(saveRequests),
                                        testing::MakeConfigs(kShop, Items()));
    // The record has to be filled before the items are bound, because they keep references to its
    // entries.
    saver->PrepareInitial();
    rig.Prepare(saver);
    // The defaults are open already and just return false here; the others fire an update each,
    // which the next line discards.
    for (const auto& item : rig.shop->Items()) item->OpenToBuy();
    rig.events.clear();
  }

  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> saveRequests =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  // Declared before the rig and so destroyed after it: the rig's items refer to entries that the
  // saver owns.
  std::shared_ptr<ShopSaver> saver;
  testing::ShopTestRig rig;
};

// One purchase and the state it must leave behind. The events are compared as a whole, so a
// missing, extra or reordered signal fails the case.
struct PurchaseCase {
  const char* name;
  std::string id;
  AdResult adResult;
  bool expected;
  std::int64_t coinsAfter;
  std::int32_t paymentAfter;  // of the item the id names
  std::vector<std::string> events;
};

class ShopPurchaseTest : public ::testing::TestWithParam<PurchaseCase> {};

TEST_P(ShopPurchaseTest, PaysThroughTheItemsBuyerAndReportsTheOutcome) {
  const PurchaseCase& c = GetParam();
  ShopFixture shop;
  shop.rig.advertiser->rewardedResult = c.adResult;
  EXPECT_EQ(shop.rig.Buy(c.id), c.expected);
  EXPECT_EQ(shop.rig.Coins(), c.coinsAfter);
  // The lookup ignores case, so the id "CUBE_CHEAP" reads the entry of cube_cheap instead of
  // appending a new one.
  EXPECT_EQ(shop.saver->GetSaveForItem(c.id).Payment, c.paymentAfter);
  EXPECT_EQ(shop.rig.events, c.events);
}

// The balance starts at 100: paying 80 leaves 20, while 150 is refused and leaves 100. A coin
// purchase reports the transaction, the update, the purchase and the selection in that order; the
// ad and free purchases have no transaction. "can be applied" at the end shows that buying did not
// apply the item, since CanBeApplied is false for an applied one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopPurchaseTest,
    ::testing::Values(
        PurchaseCase{"CoinsDebitStoreAndFire", "cube_cheap", AdResult::Watched, true, 20, 80,
                     {"Transaction Shop, SortCubes:cube_cheap", "Updated cube_cheap", "Bought cube_cheap Shop",
                      "Selected cube_cheap can be applied"}},
        PurchaseCase{"TooFewCoinsChangeNothing", "cube_dear", AdResult::Watched, false, 100, 0,
                     {"Failed cube_dear Shop Coins"}},
        // Nothing to spend, yet the purchase must leave the item bought.
        PurchaseCase{"ACoinItemPricedZeroIsBoughtWithPaymentOne", "cube_zero", AdResult::Watched, true, 100, 1,
                     {"Transaction Shop, SortCubes:cube_zero", "Updated cube_zero", "Bought cube_zero Shop", "Selected cube_zero can be applied"}},
        PurchaseCase{"AWatchedAdBuys", "cube_ad", AdResult::Watched, true, 100, 1,
                     {"Updated cube_ad", "Bought cube_ad Shop", "Selected cube_ad can be applied"}},
        PurchaseCase{"AnAdNotWatchedFails", "cube_ad", AdResult::DisplayFailed, false, 100, 0,
                     {"Failed cube_ad Shop Rewarded"}},
        PurchaseCase{"AFreeItemBuys", "cube_free", AdResult::Watched, true, 100, 1,
                     {"Updated cube_free", "Bought cube_free Shop", "Selected cube_free can be applied"}},
        PurchaseCase{"AnOwnedItemIsRefusedSilently", "cube_a", AdResult::Watched, false, 100, 1, {}},
        // The item is found ignoring case, its buyer only by the registered id: the purchase fails.
        PurchaseCase{"AnotherSpellingFindsNoBuyer", "CUBE_CHEAP", AdResult::Watched, false, 100, 0,
                     {"Failed CUBE_CHEAP Shop Coins"}}),
    [](const ::testing::TestParamInfo<PurchaseCase>& info) { return std::string(info.param.name); });

// The stored "ShopSave" entry of the id, as the save file holds it.
std::string StoredEntry(Corvath::Saves::testing::TestSaveSystem& saves, const std::string& id) {
  auto parsed = saves.Resolve<Corvath::Saves::SavePipeline>()->GetSaveModel(
      *saves.Resolve<Corvath::Saves::ISaveIoWorker>("Local"));
  const ShopSaveComponent* record = parsed.model ? parsed.model->Get<ShopSaveComponent>() : nullptr;
  // The fallback texts make a failed comparison say whether the whole record or just the entry was
  // absent.
  if (record == nullptr) return "no record";
  for (const ItemSave& entry : record->ShopItems) {
    if (entry.Id == id) return Corvath::Saves::Json(entry).dump();
  }
  return "no entry";
}

TEST(ShopTest, APurchaseIsInTheNextSave) {
  engine::testing::TempDir folder;
  Corvath::Saves::testing::TestSaveSystem saves(folder.Path());
  const auto configs = testing::MakeConfigs(kShop, Items());
  auto saver = std::make_shared<ShopSaver>(saves.Resolve<Corvath::Saves::SaveableServices>(), configs);
  saver->Initialize();
  saves.StartUp();
  testing::ShopTestRig rig(configs);
  // The rig is prepared after the start-up because loading replaces the record, and items bound
  // earlier would refer to entries that are gone.
  rig.Prepare(saver);
  // No default, so a fresh record leaves it closed and the purchase would be refused.
  rig.shop->GetItem("cube_cheap")->OpenToBuy();
  ASSERT_TRUE(rig.Buy("cube_cheap"));
  saves.SaveNow();
  // Payment holds the price paid, 80, and both applied flags stay false because the purchase does
  // not apply the item. The text comparison also fixes the order of the fields.
  EXPECT_EQ(StoredEntry(saves, "cube_cheap"),
            R"({"Id":"cube_cheap","Payment":80,"IsBoughtByDefault":false,"IsOpenedToBuy":true,)"
            R"("IsAppliedByDefault":false,"IsAppliedByPlayer":false})");
}

TEST(ShopTest, AClosedOrUnknownItemIsRefusedWithAWarningAndNoSignal) {
  ShopFixture shop;
  shop.rig.shop->GetItem("cube_cheap")->CloseToBuy();
  // Closing fires an update of its own, which would break the check that a refusal fires nothing.
  shop.rig.events.clear();
  engine::testing::LogCapture log(engine::LogLevel::Warning);
  EXPECT_FALSE(shop.rig.Buy("cube_cheap"));
  EXPECT_FALSE(shop.rig.Buy("cube_none"));
  EXPECT_THAT(shop.rig.events, IsEmpty());
  EXPECT_THAT(log.Lines(), Contains("[Shop] Try buy closed item with id: cube_cheap"));
  EXPECT_THAT(log.Lines(), Contains("[Shop] Try buy unregistered item with id: cube_none"));
  EXPECT_EQ(shop.rig.Coins(), 100);
}

TEST(ShopTest, TheAdBuyerShowsThePlacementAndWithoutAnAdvertiserNoAdIsReady) {
  ShopFixture shop;
  EXPECT_TRUE(shop.rig.Buy("cube_ad"));
  // The shown placement is the buyer's own "Shop" followed by the item's id.
  EXPECT_THAT(shop.rig.advertiser->shownRewarded, ElementsAre("Shop_cube_ad"));
  AdItemBuyer unbound(nullptr);
  EXPECT_EQ(unbound.Placement(), "Shop");
  EXPECT_FALSE(unbound.CanBuy(*shop.rig.shop->GetItem("cube_ad")));
  // Trying without an advertiser must still complete, with false as its result.
  auto bought = unbound.TryBuy(*shop.rig.shop->GetItem("cube_ad"));
  EXPECT_FALSE(bought.Result());
}

struct ApplyCase {
  const char* name;
  std::string id;
  ShopGroup group;
  std::string appliedAfter;  // of SortCubes
  std::vector<std::string> events;
};

class ShopApplyTest : public ::testing::TestWithParam<ApplyCase> {};

// The applied item is read from SortCubes even when the call names another group, so a wrong call
// is shown to leave the cubes alone.
TEST_P(ShopApplyTest, AppliesOneItemPerGroup) {
  const ApplyCase& c = GetParam();
  ShopFixture shop;
  // Makes cube_free owned while cube_a stays applied, with no signal fired.
  shop.rig.shop->GetItem("cube_free")->Buy(1, false, false);
  shop.rig.events.clear();
  shop.rig.shop->ApplyItem(c.id, c.group);
  EXPECT_EQ(shop.rig.shop->GetAppliedItem(ShopGroup::SortCubes)->Id(), c.appliedAfter);
  EXPECT_EQ(shop.rig.events, c.events);
}

// A takeover unapplies the old item first, giving "Updated cube_a", and then the new item fires
// Applied and Updated. The applied item goes the same way: it is unapplied before it is applied,
// as Apply would otherwise return early without a signal, hence its two updates.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopApplyTest,
    ::testing::Values(
        ApplyCase{"AnotherItemTakesOver", "CUBE_FREE", ShopGroup::SortCubes, "cube_free",
                  {"Updated cube_a", "Applied cube_free", "Updated cube_free"}},
        ApplyCase{"TheAppliedItemIsAppliedAgain", "cube_a", ShopGroup::SortCubes, "cube_a",
                  {"Updated cube_a", "Applied cube_a", "Updated cube_a"}},
        // A wrong id or group must not leave the group without its skin.
        ApplyCase{"AnUnknownIdChangesNothing", "cube_none", ShopGroup::SortCubes, "cube_a", {}},
        ApplyCase{"AnItemOfAnotherGroupChangesNothing", "bottle_a", ShopGroup::SortCubes, "cube_a", {}},
        ApplyCase{"AGroupThatIsNotTheItemsChangesNothing", "cube_free", ShopGroup::SortBottles, "cube_a", {}}),
    [](const ::testing::TestParamInfo<ApplyCase>& info) { return std::string(info.param.name); });

// bottle_a is owned as a default, so the gift is bottle_b. It is bought without being applied,
// giving the first update, then reported as a gift; after that bottle_a is unapplied and bottle_b
// applied.
TEST(ShopTest, AGiftIsTheFirstItemNotBoughtAndBecomesTheAppliedOne) {
  ShopFixture shop;
  shop.rig.shop->GiftItem(ShopGroup::SortBottles);
  EXPECT_EQ(shop.rig.shop->GetAppliedItem(ShopGroup::SortBottles)->Id(), "bottle_b");
  EXPECT_THAT(shop.rig.events, ElementsAre("Updated bottle_b", "Bought bottle_b Gift", "Updated bottle_a",
                                           "Applied bottle_b", "Updated bottle_b"));
  EXPECT_EQ(shop.rig.shop->LastGiftedItem().second, "bottle_b");
  // Both bottles are bought by now, so there is nothing left to give.
  EXPECT_THROW(shop.rig.shop->GiftItem(ShopGroup::SortBottles), std::logic_error);
}

// Six cubes and two bottles make the eight items. The purchase type picks the buyer: Coins,
// Rewarded or None. Asking for a buyer of the wrong type gives null, whereas asking for an item of
// the wrong type throws.
TEST(ShopTest, ThePreparationRegistersEveryListedItemOverItsSavedEntryWithItsBuyer) {
  ShopFixture shop;
  const Shop& registry = *shop.rig.shop;
  EXPECT_EQ(registry.Items().size(), 8U);
  EXPECT_EQ(registry.GetItemsOfGroup(ShopGroup::SortBottles).size(), 2U);
  EXPECT_NE(registry.GetBuyerFor<MoneyItemBuyer>("cube_cheap"), nullptr);
  EXPECT_NE(registry.GetBuyerFor<AdItemBuyer>("cube_ad"), nullptr);
  EXPECT_NE(registry.GetBuyerFor<DefaultItemBuyer>("cube_free"), nullptr);
  EXPECT_EQ(registry.GetBuyerFor<MoneyItemBuyer>("cube_ad"), nullptr);
  EXPECT_NE(registry.GetItem<SortBottle>("bottle_a"), nullptr);
  EXPECT_THROW(registry.GetItem<SortCube>("bottle_a"), std::logic_error);
  EXPECT_TRUE(registry.GetItem("cube_a")->IsUnlocked());
  std::int32_t price = 0;
  // Prices are found ignoring case. A failed lookup also resets the output, so the 150 read here
  // becomes 0 after the query for cube_ad.
  EXPECT_TRUE(shop.rig.prices->TryGetPrice("Cube_Dear", price));
  EXPECT_EQ(price, 150);
  EXPECT_FALSE(shop.rig.prices->TryGetPrice("cube_ad", price));
  EXPECT_EQ(price, 0);
}

}  // namespace
}  // namespace Game::Shop
