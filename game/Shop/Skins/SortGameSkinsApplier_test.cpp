/*
 * Runs the sort applier with packaged skin settings over a shipped level whose cubes, frames and
 * caps record what they are told, then reads the records back. The shop rig supplies both the
 * signal bus and the applied items, so an ApplyItem call reaches the views through the applier's
 * subscription. That subscription exists only after Initialize; the tests that call UpdateViews
 * themselves do without it. The cube settings are an argument of MakeApplier, so a test can swap
 * in a made-up or empty set while bottles and caps stay packaged.
 */
#include "game/Shop/Skins/SortGameSkinsApplier.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "engine/resources/ResourceStore.h"
#include "game/Shop/testing/PackagedShop.h"
#include "game/Shop/testing/SortSkinDoubles.h"

namespace Game::Shop {
namespace {

using testing::RecordingCube;
using testing::ShippedSortLevel;
using testing::TestSortLevel;

class SortSkinsTest : public ::testing::Test {
 protected:
  SortSkinsTest() { level->Build(ShippedSortLevel(resources, "SortLevel_0451")); }

  // The providers are new for each applier but share the fixture's shop, so they look up whatever
  // item a test applies there.
  SortGameSkinsApplier MakeApplier(std::shared_ptr<ShopSortCubesSettings> cubes) {
    return SortGameSkinsApplier(shop.rig.signals, std::make_shared<SortCubesSkinsProvider>(shop.rig.shop, cubes),
                                std::make_shared<SortBottleSkinProvider>(shop.rig.shop, bottles),
                                std::make_shared<SortBottleCapSkinProvider>(shop.rig.shop, caps), level, materials);
  }
  std::vector<const RecordingCube*> Cubes() const {
    std::vector<const RecordingCube*> cubes;
    for (const auto& bottle : level->Built()) {
      for (const RecordingCube& cube : bottle.cubes) cubes.push_back(&cube);
    }
    return cubes;
  }
  // Fits only skins made of sprites, as it expects no material. The at() call throws when a cube's
  // colour lies beyond the skin's sprites, so a short array fails the test instead of being read
  // past its end.
  void ExpectCubesIn(const std::string& itemId) {
    const SortCubesSkin& skin = cubeSkins->GetItem(itemId)->GetSkinData();
    for (const RecordingCube* cube : Cubes()) {
      EXPECT_EQ(cube->sprite, skin.Sprites.at(static_cast<std::size_t>(cube->colour))) << itemId;
      EXPECT_EQ(cube->material, nullptr);
    }
  }

  // Declared before the stores and settings because their initialisers read from it, and members
  // are built in declaration order.
  engine::ResourceStore resources{engine::ResourceStore::PackagedRoot()};
  testing::PackagedShop shop;
  std::shared_ptr<engine::MaterialStore> materials = std::make_shared<engine::MaterialStore>(resources);
  std::shared_ptr<ShopSortCubesSettings> cubeSkins = testing::PackagedSkinSettings<ShopSortCubesSettings>(resources);
  std::shared_ptr<ShopSortBottlesSettings> bottles = testing::PackagedSkinSettings<ShopSortBottlesSettings>(resources);
  std::shared_ptr<ShopSortBottleCapsSettings> caps = testing::PackagedSkinSettings<ShopSortBottleCapsSettings>(resources);
  std::shared_ptr<TestSortLevel> level = std::make_shared<TestSortLevel>();
};

TEST_F(SortSkinsTest, EveryCubeFrameAndCapOfTheLevelIsDressedInTheAppliedSkins) {
  std::set<int> colours;
  for (const RecordingCube* cube : Cubes()) colours.insert(cube->colour);
  ASSERT_EQ(colours.size(), 11U);  // the first level of eleven colours
  SortGameSkinsApplier applier = MakeApplier(cubeSkins);
  applier.UpdateViews();
  // No item was applied in this test, so the classic skins are what the rig starts with.
  ExpectCubesIn("SortCubes_Classic");
  for (const auto& bottle : level->Built()) {
    EXPECT_EQ(bottle.frame.capacity, bottle.maxStackSize);
    EXPECT_FLOAT_EQ(bottle.frame.fillRate,
                    static_cast<float>(bottle.cubes.size()) / static_cast<float>(bottle.maxStackSize));
    EXPECT_EQ(bottle.cap.shownFor, "SortBottles_Classic / BottleCaps_Classic");
  }
}

TEST_F(SortSkinsTest, ApplyingASortSkinReskinsAtOnceAndOtherGroupsAreIgnored) {
  SortGameSkinsApplier applier = MakeApplier(cubeSkins);
  applier.Initialize();
  shop.rig.shop->ApplyItem("SortCubes_Pastel", ShopGroup::SortCubes);
  ExpectCubesIn("SortCubes_Pastel");
  shop.rig.shop->ApplyItem("BottleCaps_Golden", ShopGroup::BottleCaps);
  // Applied items are kept per group: a new cap changes the second half of the text and leaves the
  // bottle half classic.
  EXPECT_EQ(level->Built().front().cap.shownFor, "SortBottles_Classic / BottleCaps_Golden");
  shop.rig.shop->ApplyItem("SortBottles_Glass", ShopGroup::SortBottles);
  EXPECT_EQ(level->Built().front().cap.shownFor, "SortBottles_Glass / BottleCaps_Golden");
  // Counted after the last sort skin, so a higher number at the end could only come from the two
  // foreign groups applied next.
  const int updates = Cubes().front()->updates;
  shop.rig.shop->ApplyItem("ShapesBlocks_Wood", ShopGroup::ShapesBlocks);
  shop.rig.shop->ApplyItem("Backgrounds_Dusk", ShopGroup::Backgrounds);
  EXPECT_EQ(Cubes().front()->updates, updates);
}

// The made-up skin has 2 materials and 12 sprites. Colours 0 and 1 get the material; colour 2 and
// above get nothing, although sprites exist for them.
TEST_F(SortSkinsTest, ASkinWithMaterialsUsesOnlyMaterialsAndAColourBeyondItsArraysKeepsItsLookWithOneWarning) {
  const std::string material = "Materials/Shop/ShapesBlockClassic00";
  // The id has to be that of the applied item, since the provider looks it up in these settings;
  // with another id there would be no skin at all.
  auto skins = std::make_shared<ShopSortCubesSettings>(Corvath::Configs::ReadJson<ShopSortCubesSettings>(
      nlohmann::json::parse(R"({"Items": [{"Id": "SortCubes_Classic", "skin": {"Materials": [")" + material +
                            R"(", ")" + material + R"("], "Sprites": ["a", "b", "c", "d", "e", "f", "g", "h", "i", "j",
                            "k", "l"]}}]})")));
  SortGameSkinsApplier applier = MakeApplier(skins);
  engine::testing::LogCapture warnings(engine::LogLevel::Warning);
  applier.UpdateViews();
  // The second pass meets the same mismatches again and must add no line.
  applier.UpdateViews();
  std::set<int> beyond;
  for (const RecordingCube* cube : Cubes()) {
    if (cube->colour < 2) {
      EXPECT_EQ(cube->material, materials->Load(material));
    } else {
      beyond.insert(cube->colour);
      EXPECT_EQ(cube->sprite, "untouched") << cube->colour;
    }
  }
  // The warnings differ only by colour, so the count is that of distinct colours, not of cubes or
  // passes.
  EXPECT_EQ(warnings.Lines().size(), beyond.size());
}

TEST_F(SortSkinsTest, WithoutALevelOrACurrentSkinNothingChanges) {
  // Empty settings have no entry for the applied item, so the cube provider returns null.
  auto none = std::make_shared<ShopSortCubesSettings>();
  SortGameSkinsApplier applier = MakeApplier(none);
  engine::testing::LogCapture warnings(engine::LogLevel::Warning);
  // Without a level UpdateViews returns before it asks for a skin, so even the missing cube skin
  // goes unreported.
  level->onScreen = false;
  applier.UpdateViews();
  EXPECT_TRUE(warnings.Lines().empty());
  level->onScreen = true;
  applier.UpdateViews();
  applier.UpdateViews();
  for (const RecordingCube* cube : Cubes()) EXPECT_EQ(cube->updates, 0);
  EXPECT_EQ(warnings.Lines().size(), 1U);  // the frames and caps are still dressed
  EXPECT_EQ(level->Built().front().cap.shownFor, "SortBottles_Classic / BottleCaps_Classic");
}

}  // namespace
}  // namespace Game::Shop
