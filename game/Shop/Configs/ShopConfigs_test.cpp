#include "game/Shop/Configs/ShopConfigs.h"

#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

// The shipped content shows every kind of cell: a group past one page, items on sale from the start below the
// starting coins (so the shop's buttons are usable from its first level), a free item a sort level opens, items
// the time attack and the challenges open, and rewarded gift-box items in four groups.
TEST(ShopConfigsTest, ThePackagedShopShowsEveryKindOfItem) {
  const auto configs = testing::PackagedConfigs();
  const engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
  const auto page = nlohmann::json::parse(resources.LoadText("UI/Shop/ShopGroupPage"));
  const std::size_t perPage = page["components"][0]["maxItemsOnPage"].get<std::size_t>();
  std::size_t longest = 0;
  std::set<ShopGroup> rewardedGiftGroups;
  std::map<std::string, int> kinds;
  for (const ShopGroupData& group : configs->GeneralConfig.ShopGroups) {
    longest = std::max(longest, group.Items.size());
    for (const std::string& id : group.Items) {
      const ItemData& item = configs->ShopItemsConfig.GetItemData(id);
      const OpenToBuyCondition condition = item.OpenToBuyData.OpenToBuyCondition;
      const PurchaseData& purchase = item.PurchaseData;
      if (item.IsDefault) continue;
      if (condition == OpenToBuyCondition::None && purchase.PurchaseType == PurchaseType::Coins && purchase.Price < 100)
        ++kinds["coins below 100 from the start"];
      if (condition == OpenToBuyCondition::None && purchase.PurchaseType == PurchaseType::Coins && purchase.Price > 100)
        ++kinds["coins above 100 from the start"];
      if (condition == OpenToBuyCondition::None && purchase.PurchaseType == PurchaseType::Rewarded)
        ++kinds["rewarded from the start"];
      if (condition == OpenToBuyCondition::Sort && item.IsFree()) ++kinds["free by a sort level"];
      if (condition == OpenToBuyCondition::TimeAttack) ++kinds["by the time attack"];
      if (condition == OpenToBuyCondition::Challenges) ++kinds["by a challenge"];
      if (condition == OpenToBuyCondition::GiftBox && purchase.PurchaseType == PurchaseType::Rewarded)
        rewardedGiftGroups.insert(group.ShopGroup);
    }
  }
  EXPECT_GT(longest, perPage);
  for (const char* kind : {"coins below 100 from the start", "coins above 100 from the start", "rewarded from the start",
                           "free by a sort level", "by the time attack", "by a challenge"}) {
    EXPECT_GE(kinds[kind], 1) << kind;
  }
  EXPECT_GE(rewardedGiftGroups.size(), 4U);
}

}  // namespace
}  // namespace Game::Shop
