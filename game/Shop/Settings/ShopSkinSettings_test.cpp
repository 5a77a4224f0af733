/*
 * Checks the skin and icon lookups on small JSON samples, then walks the packaged shop assets. The
 * fixture reads the shop config for the item ids of a group and pairs each id with its look, and
 * the tests follow the look on to its sprites, materials or template. The last test works on
 * pixels: it reads every cube sprite as each kind of colour vision sees it and compares the
 * results as Lab colours by CIEDE2000 distance.
 */
#include "game/Shop/Settings/ShopIconSettings.h"
#include "game/Shop/Settings/ShopSkinSettings.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/SpriteLibrary.h"
#include "engine/resources/ResourceStore.h"
#include "engine/world/MaterialStore.h"
#include "framework/Scripts/Flow/BinderExtensions.h"
#include "game/ShapesGame/Settings/MaterialsSettingsData.h"
#include "game/SortGame/Settings/SortBottleCapsSettings.h"
#include "game/Shop/testing/ColourVision.h"
#include "game/Shop/testing/ShopTestConfigs.h"

namespace Game::Shop {
namespace {

using testing::DeltaE2000;
using testing::Lab;
using testing::Seen;
using testing::Vision;

TEST(SortBottleSkinTest, GivesTheFirstEntryDrawnForTheCapacityAndNoneForAnother) {
  // Size 4 is listed twice, so a search that took the last match would give "four again"; 3 and 0
  // are in no entry and must give null, not the nearest size.
  const auto skin = Corvath::Configs::ReadJson<SortBottleSkin>(nlohmann::json::parse(
      R"({"Skins": [{"Sprite": "two", "Size": 2}, {"Sprite": "four", "Size": 4}, {"Sprite": "four again", "Size": 4}]})"));
  ASSERT_NE(skin.GetSkin(4), nullptr);
  EXPECT_EQ(skin.GetSkin(4)->Sprite, "four");
  EXPECT_EQ(skin.GetSkin(2)->Sprite, "two");
  EXPECT_EQ(skin.GetSkin(3), nullptr);
  EXPECT_EQ(skin.GetSkin(0), nullptr);
}

TEST(ShopItemsSettingsTest, FindsAnEntryIgnoringCase) {
  const auto settings = Corvath::Configs::ReadJson<ShopSortBottleCapsSettings>(
      nlohmann::json::parse(R"({"Items": [{"Id": "Cap_Gold", "skin": {"Sprite": "gold"}}]})"));
  ASSERT_NE(settings.GetItem("cap_GOLD"), nullptr);
  EXPECT_EQ(settings.GetItem("cap_GOLD")->GetSkinData().Sprite, "gold");
  EXPECT_EQ(settings.GetItem("Cap_Silver"), nullptr);
}

// The helper the colour-blind check stands on, against published CIEDE2000 reference pairs.
TEST(ColourVisionTest, DeltaE2000MatchesReferencePairs) {
  struct Row {
    Lab first, second;
    double expected;
  };
  const std::vector<Row> rows{{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
                              {{50, -1.3802, -84.2814}, {50, 0, -82.7485}, 1.0000},
                              {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
                              {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644}};
  // The expected distances are given to four decimals, so the tolerance is one unit in the last of
  // them.
  for (const Row& row : rows) EXPECT_NEAR(DeltaE2000(row.first, row.second), row.expected, 1e-4);
}

// Shared access to the packaged assets. Its helpers report problems with EXPECT, so one run lists
// every missing look or sprite it reaches instead of stopping at the first.
class PackagedSkinsTest : public ::testing::Test {
 protected:
  template <class TSettings>
  TSettings Load(std::string_view folder = "Settings/Shop") const {
    // The asset path is worked out from the settings type and the folder, so a test names only the
    // type unless the asset lies outside the shop's folder.
    return resources.LoadSettings<TSettings>(Corvath::Commands::BinderExtensions::SettingsAssetPath<TSettings>(folder));
  }
  std::vector<std::string> ItemsOf(ShopGroup group) const {
    for (const ShopGroupData& data : configs->GeneralConfig.ShopGroups) {
      if (data.ShopGroup == group) return data.Items;
    }
    return {};
  }
  // Gives one pointer per configured item, in config order, and a null where the item has no look,
  // so callers must check each one. The pointers refer into the settings argument, which has to
  // outlive the result.
  template <class TSettings>
  std::vector<const typename TSettings::Entry*> EntriesOf(const TSettings& settings, ShopGroup group) const {
    std::vector<const typename TSettings::Entry*> entries;
    for (const std::string& id : ItemsOf(group)) {
      entries.push_back(settings.GetItem(id));
      // ASSERT_NE cannot be used here, as it returns without a value; the failure is recorded and
      // the null stays in the list.
      EXPECT_NE(entries.back(), nullptr) << "no look for the shop item " << id;
    }
    return entries;
  }
  void ExpectSprite(const std::string& name) { EXPECT_NE(sprites.Find(name), nullptr) << "no sprite " << name; }

  // Members are built in the order they are declared, so resources must stay above sprites, which
  // is constructed from it.
  engine::ResourceStore resources{engine::ResourceStore::PackagedRoot()};
  engine::SpriteLibrary sprites{resources};
  std::shared_ptr<ShopConfigs> configs = testing::PackagedConfigs();
};

TEST_F(PackagedSkinsTest, EveryCubeSkinHasASpriteForEachOfTwelveColours) {
  const auto settings = Load<ShopSortCubesSettings>();
  for (const auto* entry : EntriesOf(settings, ShopGroup::SortCubes)) {
    if (entry == nullptr) continue;
    EXPECT_GE(entry->skin.Sprites.size(), 12U) << entry->Id;
    // No materials at all is fine, since the sprites are then drawn. One material switches the
    // whole skin to materials, so a list of 5 would leave colour ids 5 to 11 without a look.
    EXPECT_TRUE(entry->skin.Materials.empty() || entry->skin.Materials.size() >= 12U) << entry->Id;
    for (const std::string& sprite : entry->skin.Sprites) ExpectSprite(sprite);
  }
}

TEST_F(PackagedSkinsTest, EveryBottleSkinDrawsCapacitiesOneToFourAndEveryCapHasASprite) {
  const auto bottles = Load<ShopSortBottlesSettings>();
  for (const auto* entry : EntriesOf(bottles, ShopGroup::SortBottles)) {
    // The null check sits in the loop condition: an item without a look, already reported by
    // EntriesOf, runs no capacity at all.
    for (int capacity = 1; entry != nullptr && capacity <= 4; ++capacity) {
      const BottleSkinResized* art = entry->skin.GetSkin(capacity);
      // This one is an ASSERT because the next lines read through the pointer.
      ASSERT_NE(art, nullptr) << entry->Id << " capacity " << capacity;
      ExpectSprite(art->Sprite);
      ExpectSprite(art->AdditionalSprite);
    }
  }
  const auto caps = Load<ShopSortBottleCapsSettings>();
  for (const auto* entry : EntriesOf(caps, ShopGroup::BottleCaps)) {
    if (entry != nullptr) ExpectSprite(entry->skin.Sprite);
  }
}

// The colour hint draws its bottles with the current bottle skin's large preview, found by the exact id.
TEST_F(PackagedSkinsTest, EveryBottleSkinHasALargePreviewUnderItsExactId) {
  const auto icons = Load<ShopIconSettings>();
  for (const std::string& id : ItemsOf(ShopGroup::SortBottles)) {
    const std::string preview = icons.GetSpriteFor(id, IconType::LargePreview);
    EXPECT_FALSE(preview.empty()) << id;
    if (!preview.empty()) ExpectSprite(preview);
  }
}

// The sort mode places a cap by the cap item's exact id, on each bottle skin by that skin's item id; an id
// it does not find silently takes the first entry, so each must be there as written.
TEST_F(PackagedSkinsTest, EveryCapSitsUnderItsExactIdWithAPlacementForEveryBottleSkin) {
  const auto placements = Load<SortBottleCapsSettings>("Settings/Sort");
  const auto caps = Load<ShopSortBottleCapsSettings>();
  for (const std::string& capId : ItemsOf(ShopGroup::BottleCaps)) {
    const Settings::BottleCap* cap = placements.GetById(capId);
    ASSERT_NE(cap, nullptr);
    // A non-null result alone does not show that the id was found, so the entry's own id is
    // compared, case included.
    ASSERT_EQ(cap->group, capId);
    ASSERT_NE(caps.GetItem(capId), nullptr);
    // The sort mode's settings and the shop's skin each name the cap's sprite, and the two names
    // have to agree.
    EXPECT_EQ(cap->cap, caps.GetItem(capId)->skin.Sprite) << capId;
    for (const std::string& bottleId : ItemsOf(ShopGroup::SortBottles)) {
      const auto& list = cap->bottleCapsWithBottleSkinsSettingsList;
      EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const auto& placed) { return placed.bottleSkinId == bottleId; }))
          << capId << " on " << bottleId;
    }
  }
}

// A cube finds its sparks by its material's colour, so every block material needs an entry of that colour.
TEST_F(PackagedSkinsTest, EveryBlockSkinHasTenMaterialsWithSparksAndTenSprites) {
  const auto blocks = Load<ShopShapesBlocksSettings>();
  const auto materialsSettings = Load<Shapes::MaterialsSettingsData>("Settings/Shapes");
  engine::MaterialStore materials(resources);
  // Counts the spark entries whose cube material has the same base colour as the given material
  // and whose sparks resource exists. Materials are matched by colour and not by path, so two
  // different materials of one colour share their sparks.
  const auto sparksOf = [&](const std::string& path) {
    const engine::Color colour = materials.Load(path)->GetColor("_BaseColor");
    int found = 0;
    for (const Shapes::SparksColor& sparks : materialsSettings.sparksColors) {
      const engine::Color other = materials.Load(sparks.cubeMaterial)->GetColor("_BaseColor");
      const float d = std::pow(colour.r - other.r, 2.0F) + std::pow(colour.g - other.g, 2.0F) +
                      std::pow(colour.b - other.b, 2.0F) + std::pow(colour.a - other.a, 2.0F);
      // The squared distance over four channels must stay below 1e-10, a distance of 0.00001,
      // which only absorbs float rounding. One channel that is off by 1/255 already gives about
      // 0.000015 and does not match.
      if (d < 1e-10F && resources.Exists(sparks.sparks)) ++found;
    }
    return found;
  };
  for (const auto* entry : EntriesOf(blocks, ShopGroup::ShapesBlocks)) {
    if (entry == nullptr) continue;
    EXPECT_GE(entry->skin.Materials.size(), 10U) << entry->Id;
    EXPECT_GE(entry->skin.Sprites.size(), 10U) << entry->Id;
    for (const std::string& material : entry->skin.Materials) EXPECT_GE(sparksOf(material), 1) << material;
    for (const std::string& sprite : entry->skin.Sprites) ExpectSprite(sprite);
  }
}

TEST_F(PackagedSkinsTest, EveryBackgroundSkinNamesATemplate) {
  const auto backgrounds = Load<ShopBackgroundsSettings>();
  for (const auto* entry : EntriesOf(backgrounds, ShopGroup::Backgrounds)) {
    if (entry == nullptr) continue;
    EXPECT_TRUE(resources.Exists(entry->skin.Template)) << entry->skin.Template;
  }
}

// Every item shows its small icon in the shop, and the offers' icons are drawn.
TEST_F(PackagedSkinsTest, EveryItemAndEveryOfferHasAnIconThatIsDrawn) {
  const auto icons = Load<ShopIconSettings>();
  for (const ShopGroupData& group : configs->GeneralConfig.ShopGroups) {
    for (const std::string& id : group.Items) {
      const std::string small = icons.GetSpriteFor(id, IconType::ShopSmallEnabled);
      EXPECT_FALSE(small.empty()) << id;
      // The guard keeps an empty name from being reported a second time as a missing sprite.
      if (!small.empty()) ExpectSprite(small);
    }
  }
  // These three icons are fields of their own and belong to no item's set, so the loop over the
  // groups does not reach them.
  for (const std::string& offer : {icons.noAdsIcon, icons.coinsIcon, icons.randomBottleSkinIcon}) {
    EXPECT_FALSE(offer.empty());
    if (!offer.empty()) ExpectSprite(offer);
  }
}

// One cube sprite as each vision sees it: its fill, its symbol and every pixel.
struct SeenCube {
  std::string name;
  Lab fill, symbol;
  std::vector<Lab> pixels;
};

// The fill is read left of the middle, where no symbol reaches; the symbol's tone is the opaque pixel
// farthest from the fill.
SeenCube See(const engine::Sprite& sprite, Vision vision) {
  const engine::FrameBuffer& texture = *sprite.texture;
  const engine::PixelBounds& region = sprite.region;
  // A tenth of the width in from the left edge, at half height: in a region of 100 by 80 that
  // starts at 0, 0 this is the pixel 10, 40. A new cube sprite must show its plain fill there.
  const engine::Rgba8 fill = texture.At(region.x0 + region.Width() / 10, region.y0 + region.Height() / 2);
  // Starts out as the fill, so a cube with no opaque pixel of another colour ends with a lightness
  // difference of 0 and fails the contrast check.
  engine::Rgba8 symbol = fill;
  double farthest = 0;
  SeenCube seen{sprite.name, Seen(fill, vision), {}, {}};
  for (int y = region.y0; y < region.y1; ++y) {
    for (int x = region.x0; x < region.x1; ++x) {
      const engine::Rgba8 pixel = texture.At(x, y);
      // Pixels are stored row by row, so in two cubes of the same width and height one index means
      // the same position.
      seen.pixels.push_back(Seen(pixel, vision));
      // The symbol is always picked as normal vision sees it and only converted at the end. Each
      // vision is therefore judged on the same pixel of the sprite, not on whichever one stands
      // out most for it.
      const double distance = DeltaE2000(Seen(pixel, Vision::Normal), Seen(fill, Vision::Normal));
      if (pixel.a == 255 && distance > farthest) {
        farthest = distance;
        symbol = pixel;
      }
    }
  }
  seen.symbol = Seen(symbol, vision);
  return seen;
}

// The share of two same-sized pictures where they look clearly different.
double DifferingShare(const SeenCube& first, const SeenCube& second) {
  constexpr double kNoticeable = 10.0;
  std::size_t differing = 0;
  // The index runs over the first cube's pixels and is used on both, so the second must have at
  // least as many.
  for (std::size_t i = 0; i < first.pixels.size(); ++i) {
    if (DeltaE2000(first.pixels[i], second.pixels[i]) >= kNoticeable) ++differing;
  }
  // The first cube must have pixels, as their count is the divisor. With 1200 of 10000 pixels
  // differing the share is 0.12, which passes the limit of 0.10 used below.
  return static_cast<double>(differing) / static_cast<double>(first.pixels.size());
}

TEST_F(PackagedSkinsTest, CubeColoursStayApartWithAndWithoutColourVision) {
  const auto settings = Load<ShopSortCubesSettings>();
  // Goes through every skin in the asset, including one that no shop group lists.
  for (const SortCubesShopItemSettings& skin : settings.Items) {
    std::vector<const engine::Sprite*> cubes;
    // The size check stops a short list from being read past its end; the count of 12 is then
    // demanded after the loop.
    for (std::size_t id = 0; id < 12 && id < skin.skin.Sprites.size(); ++id) {
      cubes.push_back(sprites.Find(skin.skin.Sprites[id]));
      ASSERT_NE(cubes.back(), nullptr) << skin.skin.Sprites[id];
    }
    ASSERT_EQ(cubes.size(), 12U) << skin.Id;
    for (const Vision vision : testing::kVisions) {
      std::vector<SeenCube> seen;
      for (const engine::Sprite* cube : cubes) seen.push_back(See(*cube, vision));
      for (std::size_t i = 0; i < seen.size(); ++i) {
        // Only lightness is compared, because it does not depend on telling hues apart. A fill at
        // 70 with a symbol at 35 differs by 35 and passes, whichever of the two is lighter.
        EXPECT_GE(std::abs(seen[i].symbol.L - seen[i].fill.L), 30.0)
            << seen[i].name << ": symbol against fill under " << testing::Name(vision);
        // Starting at i + 1 takes each pair once and never a cube with itself: 12 cubes make 66
        // pairs for each vision.
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
          // Fills must differ clearly for normal vision only. Under the other visions two fills
          // may come close, and the share of differing pixels, where the symbols count too, has to
          // tell the cubes apart.
          if (vision == Vision::Normal) {
            EXPECT_GE(DeltaE2000(seen[i].fill, seen[j].fill), 15.0) << seen[i].name << " / " << seen[j].name;
          }
          EXPECT_GE(DifferingShare(seen[i], seen[j]), 0.10)
              << seen[i].name << " / " << seen[j].name << " under " << testing::Name(vision);
        }
      }
    }
  }
}

}  // namespace
}  // namespace Game::Shop
