#include "game/Shop/Configs/ShopConfigs.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/resources/ResourceStore.h"
#include "game/Shop/testing/ShopTestConfigs.h"

namespace Game::Shop {
namespace {

TEST(ShopConfigsTest, IdsAreFoundIgnoringCaseButAGroupOnlyByTheExactId) {
  const auto configs = testing::MakeConfigs(R"({"ShopGroups": [{"ShopGroup": "BottleCaps", "Items": ["Cap_A"]}]})",
                                            R"({"Items": [{"Id": "cap_a", "PurchaseData": {"Price": 5}}]})");
  const GeneralConfig& general = configs->GeneralConfig;
  EXPECT_EQ(configs->ShopItemsConfig.GetItemData("Cap_A").PurchaseData.Price, 5);
  EXPECT_THROW(configs->ShopItemsConfig.GetItemData("cap_b"), std::out_of_range);
  EXPECT_TRUE(general.ShopGroups[0].ContainsItem("CAP_A"));
  EXPECT_EQ(general.GetShopGroupForItem("Cap_A"), ShopGroup::BottleCaps);
  EXPECT_EQ(general.GetShopGroupForItem("cap_a"), std::nullopt);
}

TEST(ShopConfigsTest, ThePackagedShopHasFiveGroupsEachWithOneFreeDefault) {
  const auto configs = testing::PackagedConfigs();
  std::set<ShopGroup> groups;
  for (const ShopGroupData& group : configs->GeneralConfig.ShopGroups) {
    EXPECT_TRUE(groups.insert(group.ShopGroup).second) << group.GroupName;
    int defaults = 0;
    for (const std::string& id : group.Items) {
      const ItemData& item = configs->ShopItemsConfig.GetItemData(id);  // every listed id has an entry
      if (!item.IsDefault) continue;
      ++defaults;
      EXPECT_TRUE(item.IsFree()) << id;
      EXPECT_EQ(item.OpenToBuyData.OpenToBuyCondition, OpenToBuyCondition::None) << id;
    }
    EXPECT_EQ(defaults, 1) << group.GroupName;
  }
  EXPECT_EQ(groups, (std::set<ShopGroup>{ShopGroup::SortCubes, ShopGroup::SortBottles, ShopGroup::Backgrounds,
                                         ShopGroup::ShapesBlocks, ShopGroup::BottleCaps}));
}

TEST(ShopConfigsTest, ThePackagedSecondCubeSkinCostsMoreThanTheStartingCoins) {
  const auto configs = testing::PackagedConfigs();
  const ShopGroupData& cubes = configs->GeneralConfig.ShopGroups.front();
  ASSERT_EQ(cubes.ShopGroup, ShopGroup::SortCubes);
  ASSERT_GE(cubes.Items.size(), 2U);
  const PurchaseData& second = configs->ShopItemsConfig.GetItemData(cubes.Items[1]).PurchaseData;
  EXPECT_EQ(second.PurchaseType, PurchaseType::Coins);
  EXPECT_GT(second.Price, 100);
}

}  // namespace
}  // namespace Game::Shop
