/*
 * Runs the game twice on one data folder and compares the stored shop save with the packaged
 * configs. The first run has to create the save, and the second must read it back without dropping
 * or adding entries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/testing/TempDir.h"
#include "engine/resources/ResourceStore.h"
#include "game/Shared/testing/GameRun.h"
#include "game/Shop/Saves/ShopSave.h"
#include "game/Shop/testing/ShopTestConfigs.h"

namespace Game::Shop {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::optional<ShopSaveComponent> StoredShopSave(const std::filesystem::path& data) {
  return Game::testing::StoredRecord<ShopSaveComponent>(data);
}

TEST(ShopHeadlessRunTest, AFirstRunSavesAnEntryPerItemWithItsGroupsDefaultAppliedAndASecondRunDropsNothing) {
  engine::testing::TempDir folder;
  const auto data = folder.Path() / "data";
  const auto overlay = folder.Path() / "overlay";
  std::filesystem::create_directories(data);
  std::filesystem::create_directories(overlay);

  const std::string first = Game::testing::RunGame(data, overlay, 5);
  EXPECT_THAT(first, HasSubstr("VelloricGames.Shop"));
  const auto save = StoredShopSave(data);
  ASSERT_TRUE(save.has_value()) << first;

  // The expected items are read from the packaged configs, so the test follows changes to the
  // shop's contents.
  const engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
  const auto configs =
      testing::MakeConfigs(resources.LoadText("Configs/shop"), resources.LoadText("Configs/shop_items"));
  std::size_t listed = 0;
  for (const ShopGroupData& group : configs->GeneralConfig.ShopGroups) {
    listed += group.Items.size();
    int applied = 0;
    for (const ItemSave& entry : save->ShopItems) {
      // An entry counts as applied by either flag; the check below then insists on the default one
      // alone.
      if (!group.ContainsItem(entry.Id) || !(entry.IsAppliedByDefault || entry.IsAppliedByPlayer)) continue;
      ++applied;
      EXPECT_TRUE(configs->ShopItemsConfig.GetItemData(entry.Id).IsDefault) << entry.Id;
      EXPECT_EQ(entry.Payment, 1) << entry.Id;
      EXPECT_TRUE(entry.IsOpenedToBuy && entry.IsAppliedByDefault && !entry.IsAppliedByPlayer) << entry.Id;
    }
    // Exactly one: 0 would leave the group without a look, 2 would make the choice ambiguous.
    EXPECT_EQ(applied, 1) << group.GroupName;
  }
  // Together with the check per group this catches entries that no group lists, or listed ids that
  // were not saved.
  EXPECT_EQ(save->ShopItems.size(), listed);

  const std::string second = Game::testing::RunGame(data, overlay, 5);
  EXPECT_THAT(second, HasSubstr("[Shop] Removed items from shop number: 0"));
  EXPECT_THAT(second, Not(HasSubstr("[Shop] Shop group")));
  EXPECT_THAT(second, Not(HasSubstr("ERROR   [Shop]")));
  EXPECT_EQ(StoredShopSave(data)->ShopItems.size(), listed);
}

}  // namespace
}  // namespace Game::Shop
