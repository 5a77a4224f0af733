#include "game/Shop/Skins/SortGameSkinsApplier.h"

#include <deque>
#include <set>

#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "engine/resources/ResourceStore.h"
#include "game/SortGame/LevelContentJson.h"
#include "game/Shop/testing/PackagedShop.h"

namespace Game::Shop {
namespace {

// Stand-ins for the sort mode's cube, frame and cap views that remember what they were last given.
struct RecordingCube final : ISkinnedSortCube {
  explicit RecordingCube(int colour) : colour(colour) {}
  int Id() const override { return colour; }
  void UpdateView(const std::shared_ptr<engine::Material>& shown) override {
    material = shown;
    sprite.clear();
    ++updates;
  }
  void UpdateView(const std::string& shown) override {
    sprite = shown;
    material = nullptr;
    ++updates;
  }
  int colour;
  std::shared_ptr<engine::Material> material;
  std::string sprite = "untouched";
  int updates = 0;
};
struct RecordingFrame final : ISkinnedBottleFrame {
  void Rescale(int cubesCount) override { capacity = cubesCount; }
  void UpdateAdditionalSpriteView(float bottleFillRate) override { fillRate = bottleFillRate; }
  int capacity = -1;
  float fillRate = -1;
};
struct RecordingCap final : ISkinnedBottleCap {
  void UpdateView(const std::string& bottleSkin, const std::string& capSkin) override {
    shownFor = bottleSkin + " / " + capSkin;
  }
  std::string shownFor;
};

// A sort level record laid out as bottles: a glass's slots are its capacity, its colours (-1 empty) its
// cubes; the record's empty bottles are added with four slots.
class TestSortLevel final : public ISortSkinTargets {
 public:
  void Build(const LevelContent& content) {
    auto add = [&](const std::vector<std::int32_t>& slots) {
      Bottle& bottle = bottles_.emplace_back();
      bottle.maxStackSize = static_cast<int>(slots.size());
      for (const std::int32_t colour : slots) {
        if (colour >= 0) bottle.cubes.emplace_back(colour);
      }
    };
    for (const Glass& glass : content.Glasses) add(glass.Colors);
    for (int i = 0; i < content.EmptyBottles; ++i) add({-1, -1, -1, -1});
  }
  std::optional<std::vector<SkinnedBottle>> Bottles() const override {
    if (!onScreen) return std::nullopt;
    std::vector<SkinnedBottle> bottles;
    for (const Bottle& bottle : bottles_) {
      SkinnedBottle& view = bottles.emplace_back();
      for (const RecordingCube& cube : bottle.cubes) view.cubes.push_back(const_cast<RecordingCube*>(&cube));
      view.maxStackSize = bottle.maxStackSize;
      view.frame = const_cast<RecordingFrame*>(&bottle.frame);
      view.cap = const_cast<RecordingCap*>(&bottle.cap);
    }
    return bottles;
  }

  struct Bottle {
    std::deque<RecordingCube> cubes;
    int maxStackSize = 0;
    RecordingFrame frame;
    RecordingCap cap;
  };
  const std::deque<Bottle>& Built() const { return bottles_; }
  bool onScreen = true;

 private:
  std::deque<Bottle> bottles_;
};

LevelContent ShippedSortLevel(const engine::ResourceStore& resources, const std::string& id) {
  for (const std::string& path : resources.List("Configs")) {
    if (path.rfind("Configs/SortLevels_", 0) != 0) continue;
    for (const auto& block : nlohmann::json::parse(resources.LoadText(path))) {
      for (const auto& raw : block.at("Levels")) {
        auto level = Corvath::Configs::ReadJson<LevelContent>(raw);
        if (level.LevelId == id) return level;
      }
    }
  }
  throw std::runtime_error(id + " is not shipped");
}

class SortSkinsTest : public ::testing::Test {
 protected:
  SortSkinsTest() { level->Build(ShippedSortLevel(resources, "SortLevel_0451")); }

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
  void ExpectCubesIn(const std::string& itemId) {
    const SortCubesSkin& skin = cubeSkins->GetItem(itemId)->GetSkinData();
    for (const RecordingCube* cube : Cubes()) {
      EXPECT_EQ(cube->sprite, skin.Sprites.at(static_cast<std::size_t>(cube->colour))) << itemId;
      EXPECT_EQ(cube->material, nullptr);
    }
  }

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
  EXPECT_EQ(level->Built().front().cap.shownFor, "SortBottles_Classic / BottleCaps_Golden");
  shop.rig.shop->ApplyItem("SortBottles_Glass", ShopGroup::SortBottles);
  EXPECT_EQ(level->Built().front().cap.shownFor, "SortBottles_Glass / BottleCaps_Golden");
  const int updates = Cubes().front()->updates;
  shop.rig.shop->ApplyItem("ShapesBlocks_Wood", ShopGroup::ShapesBlocks);
  shop.rig.shop->ApplyItem("Backgrounds_Dusk", ShopGroup::Backgrounds);
  EXPECT_EQ(Cubes().front()->updates, updates);
}

TEST_F(SortSkinsTest, ASkinWithMaterialsUsesOnlyMaterialsAndAColourBeyondItsArraysKeepsItsLookWithOneWarning) {
  const std::string material = "Materials/Shop/ShapesBlockClassic00";
  auto skins = std::make_shared<ShopSortCubesSettings>(Corvath::Configs::ReadJson<ShopSortCubesSettings>(
      nlohmann::json::parse(R"({"Items": [{"Id": "SortCubes_Classic", "skin": {"Materials": [")" + material +
                            R"(", ")" + material + R"("], "Sprites": ["a", "b", "c", "d", "e", "f", "g", "h", "i", "j",
                            "k", "l"]}}]})")));
  SortGameSkinsApplier applier = MakeApplier(skins);
  engine::testing::LogCapture warnings(engine::LogLevel::Warning);
  applier.UpdateViews();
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
  EXPECT_EQ(warnings.Lines().size(), beyond.size());
}

TEST_F(SortSkinsTest, WithoutALevelOrACurrentSkinNothingChanges) {
  auto none = std::make_shared<ShopSortCubesSettings>();
  SortGameSkinsApplier applier = MakeApplier(none);
  engine::testing::LogCapture warnings(engine::LogLevel::Warning);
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
