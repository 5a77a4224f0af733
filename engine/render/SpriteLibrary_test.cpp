/*
 * Exercises SpriteLibrary against a temporary folder holding one sheet, one small atlas and a text
 * file, and against the packaged sheet. The tests cover drawn styles, regions cut from an image,
 * the placeholder with its single log message, and the removal of sprites. Each fixture test
 * builds its own store and library, so no made sprite or reported name carries over.
 */
#include "engine/render/SpriteLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/testing/TempDir.h"
#include "engine/render/ImageCodec.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

class SpriteLibraryTest : public ::testing::Test {
 protected:
  // The files are written before a test builds its library, because the library lists the folder
  // in its constructor.
  SpriteLibraryTest() {
    dir.Write("Sprites/basic.json", R"({"sprites": [
      {"name": "white", "style": "solid"},
      {"name": "pill", "style": "rounded", "size": [40, 20], "radius": 10, "color": "#FF000080"},
      {"name": "dot", "style": "circle", "size": [10, 10]},
      {"name": "frame", "style": "border", "size": [20, 20], "thickness": 3},
      {"name": "fade", "style": "gradient", "size": [1, 10], "from": "#000000FF", "to": "#FFFFFFFF"},
      {"name": "icon", "file": "Sprites/atlas", "rect": [2, 0, 2, 2], "borders": [1, 0, 0, 1]},
      {"name": "bad", "style": "sparkles"}
    ]})");
    FrameBuffer atlas(4, 2, {0, 0, 255, 255});
    // One green pixel in a blue atlas marks the top left of the "icon" region, so a region shifted
    // by a pixel would show.
    atlas.Set(2, 0, {0, 255, 0, 255});
    const Bytes png = ImageCodec::EncodePng(atlas);
    dir.Write("Sprites/atlas.png", std::string(png.begin(), png.end()));
    // Only .json files are indexed, so this one must be passed over.
    dir.Write("Sprites/notes.txt", "not a sheet");
  }

  testing::TempDir dir;
};

TEST_F(SpriteLibraryTest, DrawsProceduralStyles) {
  ResourceStore store(dir.Path());
  SpriteLibrary sprites(store);

  const Sprite& white = sprites.Get("white");
  ASSERT_TRUE(white.uniformColor);
  EXPECT_EQ(*white.uniformColor, Color::White());

  const Sprite& pill = sprites.Get("pill");
  EXPECT_EQ(pill.region, (PixelBounds{0, 0, 40, 20}));
  // The last two digits of the colour, 80 in hexadecimal, are the alpha: 8 * 16 + 0 = 128.
  EXPECT_EQ(pill.texture->At(20, 10), (Rgba8{255, 0, 0, 128}));
  EXPECT_EQ(pill.texture->At(0, 0).a, 0);  // rounded corner
  // The radius of 10 plus one pixel gives 11 on each side.
  EXPECT_EQ(pill.borders, (SliceBorders{11, 11, 11, 11}));

  const Sprite& dot = sprites.Get("dot");
  EXPECT_EQ(dot.texture->At(5, 5).a, 255);
  EXPECT_EQ(dot.texture->At(0, 0).a, 0);
  EXPECT_TRUE(dot.borders.IsZero());

  const Sprite& frame = sprites.Get("frame");
  // Column 1 lies within the 3-pixel rim, while (10, 10) is in the hollow middle.
  EXPECT_EQ(frame.texture->At(1, 10).a, 255);
  EXPECT_EQ(frame.texture->At(10, 10).a, 0);

  const Sprite& fade = sprites.Get("fade");
  // Colours are taken at row centres, so ten rows run from 5% to 95% of the way: about 13 at the
  // top and 242 at the bottom, not 0 and 255.
  EXPECT_LT(fade.texture->At(0, 0).r, 20);
  EXPECT_GT(fade.texture->At(0, 9).r, 235);
}

TEST_F(SpriteLibraryTest, CutsFileSpritesFromPngResources) {
  ResourceStore store(dir.Path());
  SpriteLibrary sprites(store);
  const Sprite* icon = sprites.Find("icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->region, (PixelBounds{2, 0, 4, 2}));
  // Pixels are addressed in the whole texture, not relative to the region.
  EXPECT_EQ(icon->texture->At(2, 0), (Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(icon->borders, (SliceBorders{1, 0, 0, 1}));
}

TEST_F(SpriteLibraryTest, MissingOrBrokenSpritesDrawThePlaceholderAndLogOnce) {
  ResourceStore store(dir.Path());
  SpriteLibrary sprites(store);
  std::vector<std::string> errors;
  ScopedLogListener listener([&](const LogEntry& entry) {
    if (entry.level == LogLevel::Error) errors.push_back(entry.message);
  });
  for (int i = 0; i < 3; ++i) {
    // Comparing addresses shows that the library's own placeholder comes back, not a sprite that
    // looks like it.
    EXPECT_EQ(&sprites.Get("nowhere"), &sprites.Placeholder());
    EXPECT_EQ(&sprites.Get("bad"), &sprites.Placeholder());
  }
  // Three rounds over two names must leave two messages, in the order in which the names were
  // first asked for.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0], HasSubstr("Missing sprite 'nowhere'"));
  EXPECT_THAT(errors[1], HasSubstr("unknown style 'sparkles'"));
}

TEST_F(SpriteLibraryTest, RemovingAnAddedSpriteFreesItsPixelsAndASheetSpriteIsMadeAgain) {
  ResourceStore store(dir.Path());
  SpriteLibrary sprites(store);
  auto pixels = std::make_shared<const FrameBuffer>(2, 2, Rgba8{1, 2, 3, 255});
  // The weak pointer watches the pixels without keeping them alive. The shared one is moved into
  // the sprite, so the library is then their only owner and removal must expire it.
  std::weak_ptr<const FrameBuffer> held = pixels;
  sprites.Add({"cut/0_0", std::move(pixels), {0, 0, 2, 2}, {}, std::nullopt});
  ASSERT_NE(sprites.Find("cut/0_0"), nullptr);

  EXPECT_TRUE(sprites.Remove("cut/0_0"));
  EXPECT_TRUE(held.expired());
  EXPECT_EQ(sprites.Find("cut/0_0"), nullptr);
  // The first removal left nothing, and no sheet defines this name.
  EXPECT_FALSE(sprites.Remove("cut/0_0"));

  const Sprite* icon = sprites.Find("icon");
  ASSERT_NE(icon, nullptr);
  // `icon` points into the library and must not be used after this; the lines below look the
  // sprite up again.
  EXPECT_TRUE(sprites.Remove("icon"));
  ASSERT_NE(sprites.Find("icon"), nullptr);
  EXPECT_EQ(sprites.Find("icon")->region.Width(), 2);
}

TEST(SpriteLibrary, PackagedDefaultSheetHasTheBasicSprites) {
  ResourceStore store(ResourceStore::PackagedRoot());
  SpriteLibrary sprites(store);
  // Find is used rather than Get, which would hide a missing sprite behind the placeholder.
  for (const char* name : {"white", "rounded", "circle", "button", "panel"}) {
    EXPECT_NE(sprites.Find(name), nullptr) << name;
  }
}

}  // namespace
}  // namespace engine
