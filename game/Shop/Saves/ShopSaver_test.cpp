/*
 * Feeds save records to the saver and checks how it repairs them against a small configuration.
 * Entries are turned into short text lines, so a whole record, including its order, is compared at
 * once. A record comes either from the first-run preparation or from a list of entries passed
 * straight to Deserialize, and both ways run the same repair. The remaining tests cover looking up
 * entries while others are appended and the list of notified items.
 */
#include "game/Shop/Saves/ShopSaver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shop/testing/ShopTestConfigs.h"

namespace Game::Shop {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Two groups of two items, each with a free default.
constexpr std::string_view kShop = R"({"ShopGroups": [
  {"ShopGroup": "SortCubes", "Items": ["cube_a", "cube_b"]},
  {"ShopGroup": "SortBottles", "Items": ["bottle_a", "bottle_b"]}]})";

// Each flag moves the default of its group from the first item to the second, so a group has
// exactly one default. The second item keeps its price of 150 even as the default.
std::string Items(bool cubeBDefault, bool bottleBDefault) {
  using testing::ItemJson;
  return R"({"Items": [)" + ItemJson("cube_a", !cubeBDefault, "None", 0, "None", 0) + "," +
         ItemJson("cube_b", cubeBDefault, "Sort", 5, "Coins", 150) + "," +
         ItemJson("bottle_a", !bottleBDefault, "None", 0, "None", 0) + "," +
         ItemJson("bottle_b", bottleBDefault, "Sort", 5, "Coins", 150) + "]}";
}

// "id payment flags": b bought by default, o open, d applied by default, p applied by player.
std::string Describe(const ItemSave& entry) {
  // The letters are added in a fixed order, so a default entry reads "cube_a 1 bod". An entry
  // without flags ends in a space.
  std::string flags;
  if (entry.IsBoughtByDefault) flags += 'b';
  if (entry.IsOpenedToBuy) flags += 'o';
  if (entry.IsAppliedByDefault) flags += 'd';
  if (entry.IsAppliedByPlayer) flags += 'p';
  return entry.Id + " " + std::to_string(entry.Payment) + " " + flags;
}

// Keeps the order of the record, which lets the cases tell a kept entry from one appended by the
// repair.
std::vector<std::string> Describe(const ShopSaveComponent& save) {
  std::vector<std::string> lines;
  for (const ItemSave& entry : save.ShopItems) lines.push_back(Describe(entry));
  return lines;
}

// A saver with its scheduler. The scheduler is declared first because members are initialised in
// that order and the saver's initialiser uses it.
struct SaverRun {
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> scheduler =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  std::shared_ptr<ShopSaver> saver;

  explicit SaverRun(std::shared_ptr<ShopConfigs> configs)
      : saver(std::make_shared<ShopSaver>(Corvath::Saves::testing::DetachedServices(scheduler), std::move(configs))) {}
  std::vector<std::string> Load(std::deque<ItemSave> entries) {
    ShopSaveComponent save;
    save.ShopItems = std::move(entries);
    // The empty time is enough, since the saver ignores that argument.
    saver->Deserialize(save, {});
    return Describe(saver->Serialize());
  }
};

// Just the two defaults get entries; cube_b and bottle_b have none until someone asks for them.
// The logged count of 0 shows that a first run passes through the repair too.
TEST(ShopSaverTest, AFirstRunOwnsAndAppliesEveryDefaultAndCreatesNothingElse) {
  engine::testing::LogCapture log(engine::LogLevel::Info);
  SaverRun run(testing::MakeConfigs(kShop, Items(false, false)));
  run.saver->PrepareInitial();
  EXPECT_THAT(Describe(run.saver->Serialize()), ElementsAre("cube_a 1 bod", "bottle_a 1 bod"));
  EXPECT_THAT(log.Lines(), Contains("[Shop] Removed items from shop number: 0"));
  // A lower bound, because the repair ends by requesting a save and further requests do no harm.
  EXPECT_GE(run.scheduler->requests, 1);
}

// Without configured items there are no defaults to hand out, so the repair finds no applied entry
// in a group and appends its first listed id. Payment stays 0 and the item stays closed: "cube_a 0
// d".
TEST(ShopSaverTest, AGroupWithoutADefaultHasItsFirstItemAppliedButNotOwned) {
  SaverRun run(testing::MakeConfigs(kShop, R"({"Items": []})"));
  run.saver->PrepareInitial();
  EXPECT_THAT(Describe(run.saver->Serialize()), ElementsAre("cube_a 0 d", "bottle_a 0 d"));
}

struct RepairCase {
  const char* name;
  bool cubeBDefault;
  bool bottleBDefault;
  std::deque<ItemSave> loaded;
  std::vector<std::string> expected;
  // Counts the entries dropped because no group lists them. A default replaced by a new one is not
  // included, so those cases expect 0.
  int removed = 0;
};

ItemSave Entry(std::string id, int payment, bool byDefault, bool open, bool appliedByDefault, bool byPlayer) {
  return {std::move(id), payment, byDefault, open, appliedByDefault, byPlayer};
}

class ShopSaverRepairTest : public ::testing::TestWithParam<RepairCase> {};

TEST_P(ShopSaverRepairTest, RepairsTheLoadedRecordAgainstTheConfiguration) {
  const RepairCase& c = GetParam();
  engine::testing::LogCapture log(engine::LogLevel::Info);
  SaverRun run(testing::MakeConfigs(kShop, Items(c.cubeBDefault, c.bottleBDefault)));
  EXPECT_EQ(run.Load(c.loaded), c.expected);
  EXPECT_THAT(log.Lines(), Contains("[Shop] Removed items from shop number: " + std::to_string(c.removed)));
}

// Kept entries hold their order and new ones go to the end: with cube_b as the new default, cube_a
// is erased and cube_b follows bottle_a. An item in no group does not count as applied in one, so
// beside the paid old_skin the cubes get "cube_a 0 d"; having an entry now, cube_a is not handed
// out as a default afterwards. A group without an entry applied by default gets no new default,
// which is why the chosen cube_a stays and cube_b is not added.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopSaverRepairTest,
    ::testing::Values(
        RepairCase{"UnchangedDefaultsStay",
                   false,
                   false,
                   {ItemSave::Default("cube_a"), ItemSave::Default("bottle_a")},
                   {"cube_a 1 bod", "bottle_a 1 bod"}},
        // Neither bought by the player: a default handed out and one taken back.
        RepairCase{"AnEntryNoGroupListsIsDropped",
                   false,
                   false,
                   {ItemSave::Default("old_skin"), Entry("old_cube", -1, false, true, false, false),
                    ItemSave::Default("cube_a"), ItemSave::Default("bottle_a")},
                   {"cube_a 1 bod", "bottle_a 1 bod"},
                   2},
        // Groups list ids as entries are found, ignoring case.
        RepairCase{"AnEntryListedInOtherLetterCaseStays",
                   false,
                   false,
                   {ItemSave::Default("Cube_A"), Entry("BOTTLE_B", 150, false, true, false, true),
                    ItemSave::Default("bottle_a")},
                   {"Cube_A 1 bod", "BOTTLE_B 150 op", "bottle_a 1 bod"}},
        // What the player paid for stays, applied or not, while no group lists it; the groups are repaired.
        RepairCase{"AnItemBoughtByThePlayerStaysWhenNoGroupListsIt",
                   false,
                   false,
                   {Entry("old_skin", 150, false, true, false, true), Entry("old_cube", 1, false, true, false, false),
                    ItemSave::Default("bottle_a")},
                   {"old_skin 150 op", "old_cube 1 o", "bottle_a 1 bod", "cube_a 0 d"}},
        RepairCase{"ANewDefaultReplacesTheOldOneAppliedByDefault",
                   true,
                   false,
                   {ItemSave::Default("cube_a"), ItemSave::Default("bottle_a")},
                   {"bottle_a 1 bod", "cube_b 1 bod"}},
        // The player chose a cube: that group keeps its state, and the bottles behind it still move.
        RepairCase{"AChosenGroupIsLeftAndLaterDefaultsStillMove",
                   true,
                   true,
                   {Entry("cube_a", 1, false, true, false, true), ItemSave::Default("bottle_a")},
                   {"cube_a 1 op", "bottle_b 1 bod"}},
        // Applied by default by the repair, then bought: the new default never deletes the purchase.
        RepairCase{"APaidEntryAppliedByDefaultKeepsItsPurchase",
                   true,
                   false,
                   {Entry("cube_a", 150, false, true, true, false), ItemSave::Default("bottle_a")},
                   {"cube_a 150 o", "bottle_a 1 bod", "cube_b 1 bod"}}),
    [](const ::testing::TestParamInfo<RepairCase>& info) { return std::string(info.param.name); });

// The empty group comes first, so the repair of bottle_a proves that the loop goes on after it.
// The bottle is owned and open but not applied, and gains just the default mark: "1 o" becomes "1
// od".
TEST(ShopSaverTest, AGroupWithoutItemsIsSkippedAndTheOthersAreRepaired) {
  engine::testing::LogCapture log(engine::LogLevel::Warning);
  SaverRun run(testing::MakeConfigs(R"({"ShopGroups": [{"ShopGroup": "SortCubes", "Items": []},
      {"ShopGroup": "SortBottles", "Items": ["bottle_a"]}]})",
                                    Items(false, false)));
  EXPECT_THAT(run.Load({Entry("bottle_a", 1, false, true, false, false)}), ElementsAre("bottle_a 1 od"));
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("SortCubes lists no items")));
}

TEST(ShopSaverTest, EntriesAreFoundIgnoringCaseAndStayPutWhenOthersAreAppended) {
  SaverRun run(testing::MakeConfigs(kShop, Items(false, false)));
  run.saver->PrepareInitial();
  ItemSave& cube = run.saver->GetSaveForItem("CUBE_A");
  // The existing entry is returned with its stored spelling; the id asked for does not overwrite
  // it.
  EXPECT_EQ(cube.Id, "cube_a");
  // Enough appends to make a vector reallocate and leave the reference dangling. The flag is then
  // written through the old reference and read through a new lookup, which must reach the same
  // entry. The two defaults and 200 new entries give 202.
  for (int i = 0; i < 200; ++i) run.saver->GetSaveForItem("new_" + std::to_string(i));
  cube.IsAppliedByPlayer = true;
  EXPECT_TRUE(run.saver->GetSaveForItem("cube_a").IsAppliedByPlayer);
  EXPECT_EQ(run.saver->Serialize().ShopItems.size(), 202U);
}

// Unlike the entries, notified ids are compared with their case: the repeated "cube_b" is ignored,
// while "Cube_B" is added as another id.
TEST(ShopSaverTest, ANotifiedItemIsAppendedOnceByExactId) {
  SaverRun run(testing::MakeConfigs(kShop, Items(false, false)));
  run.saver->PrepareInitial();
  run.saver->SaveNotifiedItem("cube_b");
  run.saver->SaveNotifiedItem("cube_b");
  run.saver->SaveNotifiedItem("Cube_B");
  EXPECT_THAT(run.saver->NotifiedItems(), ElementsAre("cube_b", "Cube_B"));
}

}  // namespace
}  // namespace Game::Shop
