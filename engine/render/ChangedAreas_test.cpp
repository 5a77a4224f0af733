#include "engine/render/ChangedAreas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/render/SoftwareRasteriser.h"

namespace engine {
namespace {

constexpr int kListWidth = 96;
constexpr int kListHeight = 64;

// A small screen of every kind of command: solids, a stretched image, a cropped label-like quad, a
// parallelogram and a list inside a clip with a hole. `Tweak` moves or changes parts of it.
struct ListedFrame {
  Color background = Color{0.1f, 0.2f, 0.3f, 1};
  PixelRect sprite{10, 8, 12, 12};
  bool spriteShown = true;
  Color spriteTint = Color::White();
  PixelRect hole{60, 30, 8, 8};
  Vector2 axisU{10, 3};
  bool spareClipFirst = false;  // the same clips under other indices
  int width = kListWidth;
};

class ChangedAreasTest : public ::testing::Test {
 protected:
  ChangedAreasTest() : texture(8, 8) {
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        texture.Set(x, y, {static_cast<std::uint8_t>(x * 32), static_cast<std::uint8_t>(y * 32), 200, 255});
      }
    }
  }

  void Build(DrawList& list, const ListedFrame& screen) const {
    list.Clear(screen.width, kListHeight);
    list.SetBackground(screen.background);
    if (screen.spareClipFirst) list.AddClip(Clip(PixelBounds{1, 2, 3, 4}));
    list.AddSolid({0, 0, 96, 10}, Color{0.8f, 0.3f, 0.2f, 1}, DrawList::kWholeScreen);
    if (screen.spriteShown) list.AddQuad(texture, texture.Bounds(), screen.sprite, screen.spriteTint, DrawList::kWholeScreen);
    list.AddCroppedQuad(texture, {0, 0, 4, 8}, {40, 12, 30, 9}, {40, 14, 30, 5}, Color::White(), DrawList::kWholeScreen);
    list.AddParallelogram(texture, texture.Bounds(), {20, 40}, screen.axisU, {-3, 10}, Color{1, 1, 1, 0.7f});
    const std::uint16_t panel = list.AddClip(Clip(PixelBounds{50, 20, 90, 60}).WithHole(screen.hole));
    for (int row = 0; row < 4; ++row) {
      list.AddSolid({45, 22.0f + row * 10, 50, 8}, Color{0.3f, 0.9f, 0.4f, 0.8f}, panel);
    }
  }

  // Every pixel where the whole frames of the two screens differ lies inside a changed area, and the areas
  // neither overlap nor grow past the handful.
  ChangedAreas ExpectCovered(const ListedFrame& before, const ListedFrame& now) {
    DrawList old;
    DrawList fresh;
    Build(old, before);
    Build(fresh, now);
    ChangedAreas changes;
    changes.Find(old, fresh);
    if (changes.Whole()) return changes;
    const std::vector<PixelBounds>& rects = changes.Rects();
    EXPECT_LE(rects.size(), ChangedAreas::kMostRects);
    for (std::size_t i = 0; i < rects.size(); ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(rects[i].Overlaps(rects[j])) << i << " and " << j;
    }
    FrameBuffer a;
    FrameBuffer b;
    SoftwareRasteriser::Execute(old, a);
    SoftwareRasteriser::Execute(fresh, b);
    for (int y = 0; y < kListHeight; ++y) {
      for (int x = 0; x < kListWidth; ++x) {
        if (a.At(x, y) == b.At(x, y)) continue;
        const bool covered = std::any_of(rects.begin(), rects.end(), [&](const PixelBounds& rect) {
          return x >= rect.x0 && x < rect.x1 && y >= rect.y0 && y < rect.y1;
        });
        EXPECT_TRUE(covered) << "pixel " << x << "," << y << " changed outside every area";
      }
    }
    return changes;
  }

  FrameBuffer texture;
};

enum class Expected { Nothing, Some, Whole };

struct Case {
  std::string name;
  std::function<void(ListedFrame&)> change;
  Expected expected;
};

TEST_F(ChangedAreasTest, FindsWhereTheFrameMayDrawDifferently) {
  const std::vector<Case> cases = {
      {"nothing changed", [](ListedFrame&) {}, Expected::Nothing},
      {"the same clips under other indices", [](ListedFrame& s) { s.spareClipFirst = true; }, Expected::Nothing},
      {"a sprite moves", [](ListedFrame& s) { s.sprite = {14, 11, 12, 12}; }, Expected::Some},
      {"a sprite goes", [](ListedFrame& s) { s.spriteShown = false; }, Expected::Some},
      {"a sprite is tinted", [](ListedFrame& s) { s.spriteTint = Color{1, 0.5f, 0.5f, 1}; }, Expected::Some},
      {"a sprite fades out", [](ListedFrame& s) { s.spriteTint = Color{1, 1, 1, 0}; }, Expected::Some},
      {"a clip's hole moves under the same commands", [](ListedFrame& s) { s.hole = {70, 40, 8, 8}; }, Expected::Some},
      {"a parallelogram turns", [](ListedFrame& s) { s.axisU = {9, -4}; }, Expected::Some},
      {"a sprite grows over most of the frame", [](ListedFrame& s) { s.sprite = {0, 0, 90, 60}; }, Expected::Whole},
      {"the background changes", [](ListedFrame& s) { s.background = Color::Black(); }, Expected::Whole},
      {"the size changes", [](ListedFrame& s) { s.width = kListWidth - 1; }, Expected::Whole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListedFrame now;
    c.change(now);
    const ChangedAreas changes = ExpectCovered(ListedFrame{}, now);
    EXPECT_EQ(changes.Whole(), c.expected == Expected::Whole);
    if (c.expected != Expected::Whole) EXPECT_EQ(changes.Rects().empty(), c.expected == Expected::Nothing);
  }
}

TEST_F(ChangedAreasTest, AnInvisibleSpriteThatMovesChangesNothing) {
  ListedFrame before;
  before.spriteTint = Color{1, 1, 1, 0};
  ListedFrame now = before;
  now.sprite = {50, 30, 12, 12};
  const ChangedAreas changes = ExpectCovered(before, now);
  EXPECT_FALSE(changes.Whole());
  EXPECT_TRUE(changes.Rects().empty());
}

TEST_F(ChangedAreasTest, AMovedSpriteCostsItsOldAndNewPlaceAlone) {
  ListedFrame now;
  now.sprite = {30, 40, 12, 12};
  const ChangedAreas changes = ExpectCovered(ListedFrame{}, now);
  ASSERT_FALSE(changes.Whole());
  long long area = 0;
  for (const PixelBounds& rect : changes.Rects()) area += rect.Area();
  EXPECT_EQ(area, 2 * 12 * 12);
}

TEST_F(ChangedAreasTest, ManyChangesApartMergeIntoAHandfulThatStillCoverThem) {
  DrawList before;
  DrawList now;
  for (DrawList* list : {&before, &now}) list->Clear(kListWidth, kListHeight);
  // Twenty dots on a grid, each moved by a pixel.
  for (int i = 0; i < 20; ++i) {
    const float x = static_cast<float>(i % 5) * 19 + 2;
    const float y = static_cast<float>(i / 5) * 16 + 2;
    before.AddSolid({x, y, 3, 3}, Color::White(), DrawList::kWholeScreen);
    now.AddSolid({x + 1, y, 3, 3}, Color::White(), DrawList::kWholeScreen);
  }
  ChangedAreas changes;
  changes.Find(before, now);
  ASSERT_FALSE(changes.Whole());
  EXPECT_LE(changes.Rects().size(), ChangedAreas::kMostRects);
  for (int i = 0; i < 20; ++i) {
    const int x = (i % 5) * 19 + 2;
    const int y = (i / 5) * 16 + 2;
    const PixelBounds dot{x, y, x + 4, y + 3};
    EXPECT_TRUE(std::any_of(changes.Rects().begin(), changes.Rects().end(),
                            [&](const PixelBounds& rect) { return rect.Union(dot) == rect; }))
        << "dot " << i;
  }
}

}  // namespace
}  // namespace engine
