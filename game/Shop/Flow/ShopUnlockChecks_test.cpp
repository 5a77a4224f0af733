/*
 * Tests the unlock and price checks on a shop built from small JSON configurations, and the
 * preparation that registers the items. A fixture holds the shop, its saves, the level counters
 * and the challenge records; a test sets progress or save fields, runs a command through the
 * fixture and compares item state, selected tab or recorded events. The threshold cases use a
 * target of 10, so 9, 10 and 11 show both sides of the comparison.
 */
#include "game/Shop/Flow/ShopUnlockChecks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/async/testing/LogCapture.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/testing/TestLevelParts.h"
#include "game/Shop/testing/ShopTestConfigs.h"
#include "game/Shop/testing/ShopTestRig.h"

namespace Game::Shop {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// The challenges record as the test sets it.
class TestChallengesSaver final : public IChallengesSaver {
 public:
  std::vector<ChallengeSaveData>& Challenges() override { return challenges; }
  void SaveLastExistedSaveChallenge() override {}
  std::vector<ChallengeSaveData> challenges;
};

// Keeps the last selected group. An empty value means that no check selected one, which the
// fallback returned by SelectedGroup would hide.
class TestGroupProvider final : public IShopGroupProvider {
 public:
  ShopGroup SelectedGroup() const override { return selected.value_or(ShopGroup::SortCubes); }
  void SelectGroup(ShopGroup group) override { selected = group; }
  std::optional<ShopGroup> selected;
};

// A shop of one group (its default and the item under test), with the level counters and the challenges
// record the checks read.
class UnlockFixture {
 public:
  explicit UnlockFixture(const std::string& item, ShopGroup group = ShopGroup::SortCubes)
      : configs(testing::MakeConfigs(ShopJson(group), ItemsJson(item))), rig(configs) {
    rig.signals->DeclareSignal<ShopItemUnlocked>().OptionalSubscriber();
    // Goes into the rig's own event list, so a test can compare the order of an unlock report and
    // an item update.
    unlocked = rig.signals->Subscribe<ShopItemUnlocked>(
        [this](const ShopItemUnlocked& s) { rig.events.push_back("Unlocked " + s.Id + " " + s.Source); });
    saver = std::make_shared<ShopSaver>(Corvath::Saves::testing::DetachedServices(saveRequests), configs);
    saver->PrepareInitial();
    rig.Prepare(saver);
  }

  // The item given to the fixture has to carry the id "item": the group lists that id, and Item
  // and Save look it up.
  static std::string ShopJson(ShopGroup group) {
    return std::string(R"({"ShopGroups": [{"ShopGroup": ")") + std::string(engine::EnumToName(group)) +
           R"(", "Items": ["group_default", "item"]}]})";
  }
  static std::string ItemsJson(const std::string& item) {
    return R"({"Items": [)" + testing::ItemJson("group_default", true, "None", 0, "None", 0) + "," + item + "]}";
  }

  // Each run makes a new command over the same shop and saves, so whatever lasts from one run to
  // the next is kept there and not in the command. The command has to be finished when Execute
  // returns, since nothing here drives pending work. A failed ASSERT_TRUE leaves only this helper,
  // not the calling test.
  template <class TCheck>
  void Run() {
    TCheck check;
    // The time-attack level comes from parts.challenges; the challenge records come from
    // challengeSavers.
    check.Inject(rig.shop, saver, groups, rig.signals, levels, parts.challenges, challengeSavers);
    auto done = check.Execute();
    ASSERT_TRUE(done.IsDone());
    done.Result();
  }
  template <class TCheck>
  void RunConfigCheck() {
    TCheck check;
    check.Inject(rig.shop);
    auto done = check.Execute();
    ASSERT_TRUE(done.IsDone());
    done.Result();
  }
  // Without this call the list of savers stays empty, which is a different case from a record that
  // has no entries.
  void WithChallenges(std::vector<ChallengeSaveData> list) {
    auto record = std::make_shared<TestChallengesSaver>();
    record->challenges = std::move(list);
    challengeSavers = {record};
  }
  IShopItem& Item() const { return *rig.shop->GetItem("item"); }
  ItemSave& Save() const { return saver->GetSaveForItem("item"); }

  // Has to stand before rig, which is constructed from it: members are initialised in the order of
  // their declaration.
  std::shared_ptr<ShopConfigs> configs;
  testing::ShopTestRig rig;
  // Stands after rig so that it is destroyed first; its handler writes to the rig's events.
  engine::Subscription unlocked;
  // Has to stand before levels, whose initialiser uses both this scheduler and parts.
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> saveRequests =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  std::shared_ptr<ShopSaver> saver;
  Game::testing::LevelProviderParts parts;
  std::shared_ptr<LevelProvider> levels = parts.Make(Corvath::Saves::testing::DetachedServices(saveRequests));
  std::shared_ptr<TestGroupProvider> groups = std::make_shared<TestGroupProvider>();
  std::vector<std::shared_ptr<IChallengesSaver>> challengeSavers;
};

enum class Check { Simple, Strong, OnStart };

struct ThresholdCase {
  const char* name;
  const char* condition;
  Check check;
  std::int32_t progress;  // the sort, shapes or time-attack level
  // An empty optional means no record at all, an empty vector a record without entries. Both end
  // in a missing progress value, by the two halves of the same condition in
  // HighestCompletedChallenge.
  std::optional<std::vector<ChallengeSaveData>> challenges;
  bool openedBefore;
  bool openedAfter;
};

class UnlockThresholdTest : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(UnlockThresholdTest, OpensByTheConditionsProgress) {
  const ThresholdCase& c = GetParam();
  UnlockFixture shop(testing::ItemJson("item", false, c.condition, 10, "Coins", 50));
  // All three counters get the same number; the item's condition decides which one the check
  // reads.
  shop.levels->CurrentSortLevelNumber().SetTo(c.progress);
  shop.levels->CurrentMordaneLevelNumber().SetTo(c.progress);
  shop.parts.challenges->timeAttackLevel = c.progress;
  if (c.challenges) shop.WithChallenges(*c.challenges);
  // Opened by hand, so the case starts from an open item whatever its progress is.
  if (c.openedBefore) shop.Item().OpenToBuy();
  switch (c.check) {
    case Check::Simple:
      shop.Run<SimpleCheckUpdateOpenedToBuyShopItemsCommand>();
      break;
    case Check::Strong:
      shop.Run<StrongCheckUpdateOpenedToBuyShopItemsCommand>();
      break;
    case Check::OnStart:
      shop.Run<OnStartStrongCheckUpdateOpenedToBuyShopItemsCommand>();
      break;
  }
  EXPECT_EQ(shop.Item().IsOpenedToBuy(), c.openedAfter);
}

// The highest completed number is 10, equal to the target, so this record tells at-least from
// more-than: a strict comparison would leave the item closed.
const std::vector<ChallengeSaveData> kChallengesUpTo10 = {{.LevelNumber = 4, .Completed = true},
                                                          {.LevelNumber = 10, .Completed = true},
                                                          {.LevelNumber = 12, .Completed = false}};
// Only 4 counts, and 4 >= 10 fails, so an open item closes. Counting the unfinished 12 would let
// it pass.
const std::vector<ChallengeSaveData> kChallengesUpTo4 = {{.LevelNumber = 4, .Completed = true},
                                                         {.LevelNumber = 12, .Completed = false}};

// The cases with a challenge record keep the level counters at 0, so only the record can open the
// item. The one without a record uses 99 to show that a high level does not stand in for a missing
// record. GiftBox is run from both states, since an unchanged item is the expected result in each.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnlockThresholdTest,
    ::testing::Values(
        ThresholdCase{"SortAtTheTargetSimple", "Sort", Check::Simple, 10, {}, false, true},
        ThresholdCase{"SortAtTheTargetStrong", "Sort", Check::Strong, 10, {}, false, false},
        ThresholdCase{"SortAtTheTargetOnStart", "Sort", Check::OnStart, 10, {}, false, false},
        ThresholdCase{"SortPastTheTargetStrong", "Sort", Check::Strong, 11, {}, false, true},
        ThresholdCase{"SortPastTheTargetOnStart", "Sort", Check::OnStart, 11, {}, false, true},
        ThresholdCase{"SortBelowTheTargetCloses", "Sort", Check::Simple, 9, {}, true, false},
        ThresholdCase{"ShapesAtTheTargetSimple", "Shapes", Check::Simple, 10, {}, false, true},
        ThresholdCase{"TimeAttackAtTheTargetStrong", "TimeAttack", Check::Strong, 10, {}, false, false},
        ThresholdCase{"TimeAttackPastTheTargetStrong", "TimeAttack", Check::Strong, 11, {}, false, true},
        ThresholdCase{"ChallengesWithoutARecordStayOpen", "Challenges", Check::Simple, 0, {}, true, true},
        ThresholdCase{"ChallengesWithoutARecordStayClosed", "Challenges", Check::Strong, 99, {}, false, false},
        ThresholdCase{"ChallengesEmptyRecordStayOpen", "Challenges", Check::Simple, 0, std::vector<ChallengeSaveData>{},
                      true, true},
        ThresholdCase{"ChallengesHighestCompletedAtLeastStrong", "Challenges", Check::Strong, 0, kChallengesUpTo10,
                      false, true},
        ThresholdCase{"ChallengesHighestCompletedAtLeastSimple", "Challenges", Check::Simple, 0, kChallengesUpTo10,
                      false, true},
        ThresholdCase{"ChallengesBelowCloses", "Challenges", Check::OnStart, 0, kChallengesUpTo4, true, false},
        ThresholdCase{"NoneOpensAtEveryCheck", "None", Check::OnStart, 0, {}, false, true},
        ThresholdCase{"GiftBoxIsLeftClosed", "GiftBox", Check::Simple, 99, {}, false, false},
        ThresholdCase{"GiftBoxIsLeftOpen", "GiftBox", Check::Strong, 0, {}, true, true}),
    [](const auto& info) { return info.param.name; });

struct CloseCase {
  const char* name;
  bool bought;
  bool applied;
  bool openAfter;
};

class UnlockCloseTest : public ::testing::TestWithParam<CloseCase> {};

// The level is not set here: the check fails because the fixture's starting level is below the
// target of 10. The item is open before the run, so the result depends only on the two save
// fields.
TEST_P(UnlockCloseTest, ClosesOnlyWhatIsNeitherBoughtNorApplied) {
  const CloseCase& c = GetParam();
  UnlockFixture shop(testing::ItemJson("item", false, "Sort", 10, "Coins", 50));
  shop.Item().OpenToBuy();
  // The save is written directly, so the item counts as bought or applied without going through a
  // purchase.
  if (c.bought) shop.Save().Payment = 50;
  if (c.applied) shop.Save().IsAppliedByPlayer = true;
  shop.Run<SimpleCheckUpdateOpenedToBuyShopItemsCommand>();
  EXPECT_EQ(shop.Item().IsOpenedToBuy(), c.openAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnlockCloseTest,
                         ::testing::Values(CloseCase{"Neither", false, false, false},
                                           CloseCase{"Bought", true, false, true},
                                           CloseCase{"Applied", false, true, true}),
                         [](const auto& info) { return info.param.name; });

TEST(UnlockCheckTest, TheFirstPassingItemPicksTheOpeningTabOncePerSave) {
  UnlockFixture shop(testing::ItemJson("item", false, "Sort", 10, "Coins", 50), ShopGroup::Backgrounds);
  // Level 10 equals the target, so the Strong run does not pass (10 > 10) and the Simple run does
  // (10 >= 10).
  shop.levels->CurrentSortLevelNumber().SetTo(10);
  shop.Run<StrongCheckUpdateOpenedToBuyShopItemsCommand>();
  EXPECT_FALSE(shop.groups->selected) << "only the level-end check picks the tab";
  shop.Run<SimpleCheckUpdateOpenedToBuyShopItemsCommand>();
  EXPECT_EQ(shop.groups->selected, ShopGroup::Backgrounds);
  EXPECT_TRUE(shop.saver->IsTabWithAvailableItemsShown());
  // Stands for a tab chosen later. The item passes again in the next run, but the saved flag is
  // set, so this choice has to stay.
  shop.groups->selected = ShopGroup::BottleCaps;
  shop.Run<SimpleCheckUpdateOpenedToBuyShopItemsCommand>();
  EXPECT_EQ(shop.groups->selected, ShopGroup::BottleCaps);
}

TEST(UnlockCheckTest, ReportsReachLevelOnlyWhenTheShopCheckOpensTheItem) {
  UnlockFixture shop(testing::ItemJson("item", false, "Sort", 10, "Coins", 50));
  // Level 11 is past the target of 10 and passes both strict kinds, so the runs differ only in
  // what they report.
  shop.levels->CurrentSortLevelNumber().SetTo(11);
  shop.Run<OnStartStrongCheckUpdateOpenedToBuyShopItemsCommand>();
  // Closing the item and clearing the events gives the Strong runs a closed item and an empty list
  // to start from.
  shop.Item().CloseToBuy();
  shop.rig.events.clear();
  shop.Run<StrongCheckUpdateOpenedToBuyShopItemsCommand>();
  shop.Run<StrongCheckUpdateOpenedToBuyShopItemsCommand>();
  // One pair for two runs: the second finds the item open and returns before it fires. The unlock
  // report stands first because it is fired before OpenToBuy is called.
  EXPECT_EQ(shop.rig.events, (std::vector<std::string>{"Unlocked item ReachLevel", "Updated item"}));
}

TEST(UnlockCheckTest, AThrowingCheckLogsItsErrorAndLetsTheSequenceGoOn) {
  // The condition has to be Challenges, or the check would not read the record that throws.
  UnlockFixture shop(testing::ItemJson("item", false, "Challenges", 10, "Coins", 50));
  // A record that fails when read.
  class FailingRecord final : public IChallengesSaver {
   public:
    std::vector<ChallengeSaveData>& Challenges() override { throw std::runtime_error("record unreadable"); }
    void SaveLastExistedSaveChallenge() override {}
  };
  shop.challengeSavers = {std::make_shared<FailingRecord>()};
  // Has to exist before the run, so that the logged error is captured. Run itself asserts that the
  // command still finishes.
  engine::testing::LogCapture log;
  shop.Run<SimpleCheckUpdateOpenedToBuyShopItemsCommand>();
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("record unreadable")));
}

struct ConfigPurchaseCase {
  const char* name;
  const char* purchaseType;
  int price;
  bool isDefault;
  bool opened;
  bool notify;
  std::int32_t paymentAfter;
  bool appliedAfter;
  std::vector<std::string> events;
};

class ConfigPurchasesTest : public ::testing::TestWithParam<ConfigPurchaseCase> {};

TEST_P(ConfigPurchasesTest, FollowsTheConfiguredPrice) {
  const ConfigPurchaseCase& c = GetParam();
  UnlockFixture shop(testing::ItemJson("item", false, "Sort", 5, c.purchaseType, c.price));
  // Replaces the whole save, so the open flag has to be set after it.
  if (c.isDefault) shop.Save() = ItemSave::Default("item");
  shop.Save().IsOpenedToBuy = c.opened;
  if (c.notify) {
    shop.RunConfigCheck<CheckUpdateBoughtShopItemsFromConfigsCommand>();
  } else {
    shop.RunConfigCheck<OnStartCheckUpdateBoughtShopItemsFromConfigsCommand>();
  }
  EXPECT_EQ(shop.Save().Payment, c.paymentAfter);
  EXPECT_EQ(shop.Item().IsApplied(), c.appliedAfter);
  EXPECT_EQ(shop.rig.events, c.events);
}

// A priced default is returned: Payment ends at -1 and the item stays applied. A free open item is
// bought with Buy(1), so Payment ends at 1, also for Coins at price 0. A free closed item and an
// unpaid priced one stay at 0. The notify flag changes only whether "Updated item" is recorded,
// not the save.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigPurchasesTest,
    ::testing::Values(
        ConfigPurchaseCase{"PricedDefaultIsReturned", "Coins", 50, true, true, true, -1, true, {"Updated item"}},
        ConfigPurchaseCase{"PricedDefaultIsReturnedSilently", "Coins", 50, true, true, false, -1, true, {}},
        ConfigPurchaseCase{"FreeOpenItemIsBoughtWithOne", "None", 0, false, true, true, 1, false, {"Updated item"}},
        ConfigPurchaseCase{"ZeroPricedCoinsItemIsFree", "Coins", 0, false, true, false, 1, false, {}},
        ConfigPurchaseCase{"FreeClosedItemWaits", "None", 0, false, false, true, 0, false, {}},
        ConfigPurchaseCase{"PricedOpenItemWaitsForPayment", "Coins", 50, false, true, true, 0, false, {}}),
    [](const auto& info) { return info.param.name; });

TEST(PrepareShopTest, SkipsAnUnconfiguredIdAndAGroupWithoutItemsAndRegistersTheRest) {
  const auto configs = testing::MakeConfigs(
      R"({"ShopGroups": [{"ShopGroup": "SortCubes", "Items": ["cube_a", "cube_typo", "cube_b"]},
                         {"ShopGroup": "Boosters", "Items": ["booster"]},
                         {"ShopGroup": "SortBottles", "Items": ["bottle_a"]}]})",
      R"({"Items": [)" + testing::ItemJson("cube_a", true, "None", 0, "None", 0) + "," +
          testing::ItemJson("cube_b", false, "None", 0, "None", 0) + "," +
          testing::ItemJson("booster", false, "None", 0, "None", 0) + "," +
          testing::ItemJson("bottle_a", true, "None", 0, "None", 0) + "]}");
  testing::ShopTestRig rig(configs);
  auto saver = std::make_shared<ShopSaver>(
      Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()),
      configs);
  saver->PrepareInitial();
  // Starts before Prepare, which logs the skipped ids.
  engine::testing::LogCapture log;
  rig.Prepare(saver);
  std::vector<std::string> registered;
  for (const auto& item : rig.shop->Items()) registered.push_back(item->Id());
  // The order follows the groups and the ids inside them. cube_typo is listed in a group but has
  // no item entry; booster has an entry and is still not registered. Each leaves a log line.
  EXPECT_EQ(registered, (std::vector<std::string>{"cube_a", "cube_b", "bottle_a"}));
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("cube_typo")));
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("booster of group Boosters")));
}

}  // namespace
}  // namespace Game::Shop
