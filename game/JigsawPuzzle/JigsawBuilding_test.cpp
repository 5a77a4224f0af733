/*
 * Tests the building side of the jigsaw: reading a mask, cropping and cutting the picture, placing
 * tiles in the world, caching setups and creating tiles. The calculations on masks and crops run
 * on hand-made input, while the tests of positions, cache and tiles go through JigsawRig. The test
 * pictures carry their coordinates as colours, so one pixel tells which block a tile shows. Rows
 * of tiles count from the bottom and rows of pixels from the top.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/JigsawPuzzle/testing/JigsawRig.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The number of rows sets both sides, so the setup is square whatever the lengths of the rows;
// those are passed on as given, and OnValidate runs once the size is known.
GridSetup MaskOf(std::vector<std::vector<int>> rows) {
  GridSetup setup;
  setup.width = setup.height = static_cast<int>(rows.size());
  for (auto& row : rows) setup.matrix.rows.push_back({std::move(row)});
  setup.matrix.width = setup.width;
  setup.matrix.height = setup.height;
  setup.matrix.OnValidate();
  return setup;
}

struct MaskCase {
  const char* name;
  std::vector<std::vector<int>> rows;
  std::vector<ChipPosition> tiles;
  // Not the number of tiles: the full mask has nine and expects 1. The expected values match the
  // count of different cell values, zero included, so the plus made of 0 and 2 expects 2.
  int tilesAmount;
};

class JigsawMaskTest : public ::testing::TestWithParam<MaskCase> {};

// The cell in column X, row Y holds a tile when rows[X].row[Y] is not 0; the list runs row by row.
TEST_P(JigsawMaskTest, ReadsTheCellsThatHoldATileRowByRow) {
  const GridSetup setup = MaskOf(GetParam().rows);
  EXPECT_EQ(setup.TilePositions(), GetParam().tiles);
  EXPECT_EQ(setup.TilesAmount(), GetParam().tilesAmount);
}

// The second case shows the axes: its 1 stands in rows[0].row[2], so the tile is at column 0, row
// 2, and not at column 2, row 0.
INSTANTIATE_TEST_SUITE_P(
    Masks, JigsawMaskTest,
    ::testing::Values(
        MaskCase{"Full", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
                 {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}, 1},
        MaskCase{"OnlyFirstRowThirdEntry", {{0, 0, 1}, {0, 0, 0}, {0, 0, 0}}, {{0, 2}}, 2},
        MaskCase{"ShortRowsCountAsZero", {{1}, {0, 1}, {}}, {{0, 0}, {1, 1}}, 2},
        MaskCase{"ShapedPlus", {{0, 2, 0}, {2, 2, 2}, {0, 2, 0}}, {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JigsawGridSetup, AGridThatIsNotSquareIsRefusedByName) {
  GridSetup setup;
  setup.id = "meadow_wide";
  setup.width = 4;
  setup.height = 3;
  try {
    setup.CheckSquare();
    // Without this line a grid that passes the check would end the test quietly as a success.
    FAIL() << "a 4 x 3 grid was accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_THAT(error.what(), HasSubstr("'meadow_wide'"));
  }
}

struct CropCase {
  int width, height, side;
  int tile;
  engine::PixelBounds crop;
};

class JigsawCropTest : public ::testing::TestWithParam<CropCase> {};

TEST_P(JigsawCropTest, CropsWholeTilesAroundTheCentreRoundingHalvesToEven) {
  const CropCase& c = GetParam();
  EXPECT_EQ(JigsawTileSize(c.width, c.height, c.side, c.side), c.tile);
  const engine::PixelBounds crop = JigsawCenteredCrop(c.width, c.height, c.side, c.side);
  EXPECT_EQ(crop.x0, c.crop.x0);
  EXPECT_EQ(crop.y0, c.crop.y0);
  EXPECT_EQ(crop.Width(), c.crop.Width());
  EXPECT_EQ(crop.Height(), c.crop.Height());
}

// The offset is half the leftover pixels, with a half going to the even number. For 1001 x 800 the
// leftover is 201 and 100.5 becomes 100; for 1003 it is 203 and 101.5 becomes 102. At 1024 with
// side 3 the tile is 341, the crop 1023, and 0.5 becomes 0.
INSTANTIATE_TEST_SUITE_P(Crops, JigsawCropTest,
                         ::testing::Values(CropCase{1000, 800, 4, 200, {100, 0, 900, 800}},
                                           CropCase{1001, 800, 4, 200, {100, 0, 900, 800}},
                                           CropCase{1003, 800, 4, 200, {102, 0, 902, 800}},
                                           CropCase{1024, 1024, 3, 341, {0, 0, 1023, 1023}},
                                           CropCase{1024, 1024, 5, 204, {2, 2, 1022, 1022}}));

TEST(JigsawCut, EachTileIsTheBlockOfItsRowCountedFromTheBottom) {
  // 7 x 6 pixels in a 2 x 2 grid: tiles of 3, the crop at (0, 0) from the bottom (halves of 1 and 0).
  const engine::FrameBuffer image = testing::CoordinatePicture(7, 6);
  const ChipTextures tiles = ChipTextureProvider::Cut(image, 2, 2);
  ASSERT_EQ(tiles.size(), 2u);
  ASSERT_EQ(tiles[0].size(), 2u);
  for (const auto& row : tiles) {
    for (const auto& tile : row) EXPECT_EQ(tile->Width(), 3);
  }
  // Row 0 is the lower block: its top-left pixel is (x, 3) of the image (rows from the top).
  EXPECT_EQ(tiles[0][0]->At(0, 0), (engine::Rgba8{0, 3, 7, 255}));
  EXPECT_EQ(tiles[0][1]->At(0, 0), (engine::Rgba8{3, 3, 7, 255}));
  EXPECT_EQ(tiles[1][0]->At(0, 0), (engine::Rgba8{0, 0, 7, 255}));
  // The last pixel of the upper right block: 3 + 2 across and 0 + 2 down.
  EXPECT_EQ(tiles[1][1]->At(2, 2), (engine::Rgba8{5, 2, 7, 255}));
}

TEST(JigsawWorldPositions, CentreTheGridOnTheStartPositionInTheXzPlane) {
  testing::JigsawRig rig;
  rig.AddSetup("g3", 3);
  rig.field->chipStartPosition = {10, 1, 20};
  rig.field->chipIndention = {2, 0.5f, 3};
  // Three tiles have two steps between the outer centres, so the first lies one step before the
  // start position: 10 - 2 = 8 and 20 - 3 = 17. The height is 1 + 0.5.
  rig.positions->UpdateGridInfo("g3");
  const ChipWorldPositions grid = rig.positions->GetChipsToWorldPositions();
  EXPECT_EQ(rig.positions->GetChipStartPosition(), (engine::Vector3{8, 1, 17}));
  EXPECT_EQ(grid[0][0], (engine::Vector3{8, 1.5f, 17}));
  // Indexed by row, then column: x is 8 + 1 * 2 and z is 17 + 2 * 3.
  EXPECT_EQ(grid[2][1], (engine::Vector3{10, 1.5f, 23}));
  EXPECT_EQ(grid[1][2], rig.positions->GetChipToWorldPosition(2, 1));
  EXPECT_FLOAT_EQ(rig.positions->LevelWidth(), 4);
  EXPECT_FLOAT_EQ(rig.positions->LevelHeight(), 6);
  // The corners lie one step outside the outer tile centres: 8 - 2 = 6 and 12 + 2 = 14 in x, 17 -
  // 3 = 14 and 23 + 3 = 26 in z.
  EXPECT_THAT(rig.positions->GetFieldExtremePoints(),
              ElementsAre(engine::Vector3{6, 1, 26}, engine::Vector3{14, 1, 26}, engine::Vector3{6, 1, 14},
                          engine::Vector3{14, 1, 14}));
}

class JigsawSetupCacheTest : public ::testing::Test {
 protected:
  JigsawSetupCacheTest() {
    for (int i = 1; i <= 8; ++i) rig.AddSetup("s" + std::to_string(i), 3, 12, 12);
  }
  void Ask(std::initializer_list<int> ids) {
    for (int id : ids) rig.setups->GetGridSetup("s" + std::to_string(id));
  }
  std::vector<std::string> Story() const { return {rig.setups->RequestsStory().begin(), rig.setups->RequestsStory().end()}; }

  testing::JigsawRig rig;
};

TEST_F(JigsawSetupCacheTest, TheSeventhSetupEvictsTheLeastRecentlyUsedWithItsPictureAndFullImage) {
  // A weak pointer, so the test sees the picture released without keeping it alive itself.
  std::weak_ptr<const engine::FrameBuffer> first = rig.setups->GetGridSetup("s1")->imagePixels;
  ASSERT_NE(rig.sprites->Find("JigsawFull/s1"), nullptr);
  Ask({2, 3, 4, 5, 6});
  EXPECT_FALSE(first.expired());
  Ask({7});
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(rig.sprites->Find("JigsawFull/s1"), nullptr);
  EXPECT_THAT(Story(), ElementsAre("s2", "s3", "s4", "s5", "s6", "s7"));

  Ask({1});  // loaded again, the second goes
  EXPECT_THAT(Story(), ElementsAre("s3", "s4", "s5", "s6", "s7", "s1"));
}

TEST_F(JigsawSetupCacheTest, AskingForACachedSetupMakesItTheLastToGo) {
  Ask({1, 2, 3, 4, 5, 6});
  // This second request moves s1 behind s6, which leaves s2 as the one that goes for s7.
  const auto cached = rig.setups->GetGridSetup("s1");
  Ask({7});
  EXPECT_EQ(rig.setups->GetGridSetup("s1"), cached);
  EXPECT_THAT(Story(), ElementsAre("s3", "s4", "s5", "s6", "s7", "s1"));
}

TEST(JigsawSetupCache, AMissingSetupIsAResourceError) {
  testing::JigsawRig rig;
  EXPECT_THROW(rig.setups->GetGridSetup("nowhere"), engine::ResourceError);
}

TEST(JigsawChipCreator, NumbersTheTilesRowByRowAndLetsTheirPiecesGoOnClosing) {
  testing::JigsawRig rig;
  rig.AddSetup("plus", 3, 30, 30, R"({"row": [0, 1, 0]}, {"row": [1, 1, 1]}, {"row": [0, 1, 0]})");
  rig.field->chipIndention = {1, 0, 1};
  JigsawPuzzleParent& picture = rig.factory->CreatePuzzleParent(nullptr);
  // Moved before the tiles are made: the expected x of 20 shows that tiles are placed relative to
  // their picture.
  picture.GetTransform().SetPosition({20, 0, 0});
  const std::vector<Chip*> chips = rig.chipCreator->CreatePuzzleChips({"p", "plus"}, picture);
  ASSERT_EQ(chips.size(), 5u);
  std::vector<std::int32_t> ids;
  for (const Chip* chip : chips) ids.push_back(chip->Id());
  EXPECT_THAT(ids, ElementsAre(1, 2, 3, 4, 5));
  EXPECT_EQ(chips[0]->Position(), (ChipPosition{1, 0}));
  EXPECT_EQ(chips[0]->GetTransform().Position(), (engine::Vector3{20, 0, -1}));
  EXPECT_FALSE(chips[0]->Opened());
  EXPECT_FALSE(chips[0]->Interactive());
  // Tile 1 (row 0, column 1) shows the middle block of the picture's bottom row of blocks.
  const engine::Sprite* piece = rig.sprites->Find(chips[0]->Parts().openedChipRenderer->Sprite());
  ASSERT_NE(piece, nullptr);
  // Blocks are 10 pixels wide in a 30 x 30 picture: column 1 starts at x = 10, and the bottom row
  // at y = 20 from the top.
  EXPECT_EQ(piece->texture->At(0, 0), (engine::Rgba8{10, 20, 7, 255}));

  // Taken before the textures go, since the sprite behind the bare pointer is removed with them.
  std::weak_ptr<const engine::FrameBuffer> pixels = piece->texture;
  rig.chipCreator->DestroyChipTextures();
  EXPECT_TRUE(pixels.expired());
  EXPECT_EQ(rig.sprites->Find(ChipCreator::ChipSpriteName("plus", 0, 1)), nullptr);
  rig.chipCreator->DestroyChipTextures();  // nothing left: nothing happens
}

}  // namespace
}  // namespace Game
