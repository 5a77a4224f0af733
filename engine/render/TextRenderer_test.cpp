/*
 * Draws text into a memory buffer with real fonts and counts pixels by colour, then checks that a
 * second draw adds nothing to the bitmap cache. A separate test checks that the error for a
 * missing font folder names the file that was looked for.
 */
#include "engine/render/TextRenderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// The area excludes x1 and y1, so two areas sharing an edge count no pixel twice.
int CountTinted(const FrameBuffer& buffer, PixelBounds area, bool (*is)(Rgba8)) {
  int count = 0;
  for (int y = area.y0; y < area.y1; ++y) {
    for (int x = area.x0; x < area.x1; ++x) count += is(buffer.At(x, y)) ? 1 : 0;
  }
  return count;
}

// Renders with the real fonts and no window: SDL2_ttf needs only TTF_Init.
TEST(TextRenderer, DrawsRunsInTheirColoursWithoutAWindow) {
  FontLibrary fonts(FontFiles::Locate());
  TextRenderer text(fonts);
  FrameBuffer buffer(200, 60, {0, 0, 0, 255});
  const std::vector<StyledRun> runs = {{"Red ", Color{1, 0, 0, 1}, true, 30}, {"Blue", Color{0, 0, 1, 1}, false, 30}};
  text.Draw(buffer, runs, {0, 0, 200, 60}, {}, Color::White(), buffer.WholeClip());
  const Vector2 size = text.Measure(runs, {}, 0);
  EXPECT_GT(size.x, 60);
  EXPECT_LT(size.x, 200);
  // The second run starts where the first ends, so this splits red from blue.
  const int split = static_cast<int>(fonts.Width("Red ", 30, true));
  EXPECT_GT(CountTinted(buffer, {0, 0, split, 60}, [](Rgba8 p) { return p.r > 128 && p.b < 64; }), 50);
  EXPECT_GT(CountTinted(buffer, {split, 0, 200, 60}, [](Rgba8 p) { return p.b > 128 && p.r < 64; }), 50);
  EXPECT_EQ(CountTinted(buffer, {0, 0, 200, 60}, [](Rgba8 p) { return p.g > 64; }), 0);

  // Drawn again: the bitmaps come from the cache.
  const std::size_t cached = text.CachedBitmaps();
  text.Draw(buffer, runs, {0, 0, 200, 60}, {}, Color::White(), buffer.WholeClip());
  EXPECT_EQ(text.CachedBitmaps(), cached);
}

TEST(FontFiles, MissingFolderIsNamedInTheError) {
  // Takes the place of the environment, so the test need not change the real one.
  auto getEnv = [](const char* name) -> const char* {
    return std::string_view(name) == FontFiles::kFolderVariable ? "/nonexistent/fonts" : nullptr;
  };
  try {
    FontFiles::Locate(getEnv);
    // Reached only if Locate did not throw; FAIL returns from the test.
    FAIL();
  } catch (const FontError& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("/nonexistent/fonts/DejaVuSans.ttf"));
  }
}

}  // namespace
}  // namespace engine
