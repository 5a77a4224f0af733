/*
 * Checks that partial updates leave the window exactly as a full redraw would. Each test runs for
 * several window shapes, and the fixture shows a scene through the executor, then builds the
 * expected window separately with a new frame and a new scaler. One test walks through a chain of
 * scene changes, comparing pixels and the amount copied after each. Another wipes the window and
 * checks that it is restored in full although the draw list is the same.
 */
#include "engine/render/SdlStreamingExecutor.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/FrameScaler.h"
#include "engine/render/ScreenRenderer.h"
#include "engine/render/SoftwareRasteriser.h"
#include "engine/render/testing/OffscreenRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiTestScene.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {
namespace {

using testing::OffscreenRenderer;

constexpr int kWidth = 360;
constexpr int kHeight = 640;

// A window of the given output size showing the screen letterboxed into `viewport` of it.
struct WindowShape {
  // Also used as the last part of the test's name, so it has to be unique and made of letters,
  // digits or underscores.
  std::string name;
  int width;
  int height;
  SDL_Rect viewport;
};

// GoogleTest finds this by its name and prints the shape by it instead of as raw bytes.
void PrintTo(const WindowShape& shape, std::ostream* out) { *out << shape.name; }

// A screen like the start tutorial's: a world sprite under a masked list of labelled rows, a dimmed layer
// with a round hole, and a hand moving over it all.
class StreamingExecutorTest : public ::testing::TestWithParam<WindowShape> {
 protected:
  StreamingExecutorTest()
      : resources(ResourceStore::PackagedRoot()),
        screen(resources, FontFiles::Locate(), kWidth, kHeight),
        window(GetParam().width, GetParam().height, kWidth, kHeight) {
    GameObject& eye = GameObject::Create("Camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    camera = &eye.AddComponent<Camera>();
    camera->SetBackgroundColor(Color{0.1f, 0.15f, 0.3f, 1});
    box = &GameObject::Create("Box");
    auto& sprite = box->AddComponent<SpriteRenderer>();
    sprite.SetSprite("circle");
    sprite.SetColor(Color{1, 0.8f, 0.2f, 1});
    sprite.SetSize({2, 2});

    panel = &Add("Panel", {80, 200, 920, 900}, "panel", Color{0.95f, 0.95f, 0.9f, 1});
    panel->SetType(Image::Type::Sliced);
    panel->GetGameObject().AddComponent<Mask>();
    for (int row = 0; row < 8; ++row) {
      // Row 0 starts 40 units above the panel and is cropped by the mask, so a change to a label
      // is redrawn beneath a mask.
      Image& item = Add("Row" + std::to_string(row), {20, -40 + row * 120.0f, 880, 100}, "rounded",
                        Color{0.4f, 0.3f, 0.8f, 1}, &panel->GetRectTransform());
      item.SetType(Image::Type::Sliced);
      Text& text = scene.AddWith<Text>("Label", {20, 0, 840, 100}, &item.GetRectTransform());
      text.SetText("Row <b>" + std::to_string(row) + "</b>");
      text.SetFontSize(44);
      labels.push_back(&text);
    }
    Image& spot = Add("Spot", {400, 1200, 300, 300}, "circle", Color::White());
    Mask& hole = spot.GetGameObject().AddComponent<Mask>();
    hole.SetInverted(true);
    hole.SetShowMaskGraphic(false);
    // Offset by the spot's own position, the layer starts at 0, 0 and covers the whole 1080 x 1920
    // canvas except the hole.
    Add("Dim", {-400, -1200, 1080, 1920}, "white", Color{0, 0, 0, 0.6f}, &spot.GetRectTransform());
    // Added last, to lie over the rest. It starts within the hole's bounds: 500 to 660 across,
    // where the hole spans 400 to 700.
    hand = &Add("Hand", {500, 1300, 160, 160}, "circle", Color{1, 0.9f, 0.8f, 1});
  }

  Image& Add(const std::string& name, Rect rect, const std::string& sprite, Color color, RectTransform* parent = nullptr) {
    Image& image = scene.AddWith<Image>(name, rect, parent);
    image.SetSprite(sprite);
    image.SetColor(color);
    return image;
  }

  // Moves by an amount, not to a place, so the moves of successive steps add up.
  void MoveHand(float x, float y) { hand->GetRectTransform().SetAnchoredPosition(hand->GetRectTransform().AnchoredPosition() + Vector2{x, y}); }

  // Shows the scene as it is now through `executor`; answers the list shown.
  const DrawList& Show(SdlStreamingExecutor& executor) {
    // The engine frame comes first so that the list is built from the scene after the latest
    // change.
    scene.Engine().Frame();
    const DrawList& list = screen.Build(scene.Engine().GetWorld());
    executor.Execute(list);
    return list;
  }

  // The window as a whole frame drawn afresh shows it: scaled into the viewport, black around it.
  FrameBuffer Expected(const DrawList& list) const {
    FrameBuffer frame;
    SoftwareRasteriser::Execute(list, frame);
    const SDL_Rect& viewport = GetParam().viewport;
    FrameScaler scaler;
    scaler.Resize(frame.Width(), frame.Height(), viewport.w, viewport.h);
    FrameBuffer expected(GetParam().width, GetParam().height, Rgba8{0, 0, 0, 255});
    // Writes straight into the larger picture by starting at the viewport's corner, four bytes to
    // a pixel, and stepping by the window's full row. For a viewport at 36, 0 in a window 240 wide
    // that is 144 bytes in, with rows of 960 bytes.
    scaler.Write(frame, {0, 0, viewport.w, viewport.h}, expected.Row(viewport.y) + viewport.x * 4,
                 GetParam().width * 4);
    return expected;
  }

  // Every pixel must be equal, with no tolerance. Just the first mismatch is reported by position,
  // to keep a failure readable; the total follows at the end.
  void ExpectShows(const FrameBuffer& expected) {
    const FrameBuffer shown = window.Pixels();
    int differing = 0;
    for (int y = 0; y < shown.Height(); ++y) {
      for (int x = 0; x < shown.Width(); ++x) {
        if (shown.At(x, y) == expected.At(x, y)) continue;
        if (differing++ == 0) ADD_FAILURE() << "first differing pixel " << x << "," << y;
      }
    }
    EXPECT_EQ(differing, 0);
  }

  // Overlapping rectangles count twice, so the sum is never less than the area really covered.
  static long long AreaOf(const std::vector<SDL_Rect>& rects) {
    long long area = 0;
    for (const SDL_Rect& rect : rects) area += static_cast<long long>(rect.w) * rect.h;
    return area;
  }

  testing::UiTestScene scene{kWidth, kHeight};
  ResourceStore resources;
  ScreenRenderer screen;
  OffscreenRenderer window;
  Camera* camera = nullptr;
  GameObject* box = nullptr;
  Image* panel = nullptr;
  Image* hand = nullptr;
  std::vector<Text*> labels;
};

struct Step {
  std::string name;
  std::function<void()> change;
  bool small;  // the window gets only a small part of the frame again
};

// The steps depend on their order: each starts from the scene and the window left by the one
// before, so a stale area from an earlier step also shows up later. The same executor serves them
// all, as partial updates need its kept frame.
TEST_P(StreamingExecutorTest, EveryFrameShowsWhatTheWholeFrameDrawnAfreshShows) {
  ASSERT_NE(window.Renderer(), nullptr) << SDL_GetError();
  SdlStreamingExecutor executor(window.Renderer());
  // After the first three moves the hand has shifted by 37 - 11 - 160 = -134 units and spans 366
  // to 526, across the hole's left edge at 400.
  const std::vector<Step> steps = {
      {"the first frame", [] {}, false},
      {"the hand moves", [&] { MoveHand(37, -23); }, true},
      {"the hand moves again", [&] { MoveHand(-11, 41); }, true},
      {"the hand crosses the hole's edge", [&] { MoveHand(-160, -90); }, true},
      {"the world sprite moves", [&] { box->GetTransform().SetPosition({1.3f, 0.7f, 0}); }, true},
      {"a label changes", [&] { labels[3]->SetText("Row <b>three</b>"); }, true},
      {"the hand goes", [&] { hand->GetGameObject().SetActive(false); }, true},
      {"nothing changes", [] {}, true},
      {"the hand comes back", [&] { hand->GetGameObject().SetActive(true); }, true},
      {"another screen", [&] {
         panel->GetGameObject().SetActive(false);
         camera->SetBackgroundColor(Color{0.3f, 0.1f, 0.1f, 1});
       }, false},
      {"a narrower screen", [&] {
         // The list becomes 320 wide while the window's logical size stays 360 x 640, so the
         // viewport and texture keep their size and the scaler alone is rebuilt. The hand's next
         // move then tests partial updates with a frame stretched sideways, even in the window as
         // large as the screen.
         Screen::SetSize(kWidth - 40, kHeight);
         screen.Resize(kWidth - 40, kHeight);
       }, false},
      {"the hand moves on it", [&] { MoveHand(25, 25); }, true},
  };
  const long long outputArea = static_cast<long long>(GetParam().width) * GetParam().height;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    const DrawList& list = Show(executor);
    ExpectShows(Expected(list));
    if (step.small) {
      // A quarter of the output is 57600 pixels for the 360 x 640 window and 18000 for the 240 x
      // 300 one.
      EXPECT_LT(AreaOf(executor.CopiedAreas()), outputArea / 4);
    } else {
      // A full update must send at least the whole viewport; the bars are cleared, not copied, and
      // so are not in this area.
      EXPECT_GE(AreaOf(executor.CopiedAreas()), static_cast<long long>(GetParam().viewport.w) * GetParam().viewport.h);
    }
  }
}

// Covers both ways of losing the picture: RedrawWhole has the frame rasterised again, while
// DropTextures keeps the frame and makes a new texture.
TEST_P(StreamingExecutorTest, AWindowThatLostItsPictureGetsItWholeAgain) {
  ASSERT_NE(window.Renderer(), nullptr) << SDL_GetError();
  SdlStreamingExecutor executor(window.Renderer());
  Show(executor);
  MoveHand(30, 30);
  const DrawList& list = Show(executor);
  const FrameBuffer expected = Expected(list);
  for (const std::function<void()>& lose : std::vector<std::function<void()>>{[&] { executor.RedrawWhole(); },
                                                                             [&] { executor.DropTextures(); }}) {
    // Magenta stands for the lost picture. The list has not changed since it was shown, so an
    // executor going by changes alone would copy nothing and leave the magenta there.
    SDL_FillRect(window.Surface(), nullptr, SDL_MapRGBA(window.Surface()->format, 255, 0, 255, 255));
    lose();
    executor.Execute(list);
    ExpectShows(expected);
  }
  // The mouse goes on being mapped to screen pixels.
  int logicalWidth = 0;
  int logicalHeight = 0;
  SDL_RenderGetLogicalSize(window.Renderer(), &logicalWidth, &logicalHeight);
  // Copy lifts the logical size while it works, so this fails if it is not put back.
  EXPECT_EQ(logicalWidth, kWidth);
  EXPECT_EQ(logicalHeight, kHeight);
}

// The shapes cover no scaling, shrinking with bars at the sides and enlarging with bars above and
// below. In the last, 640 * 500 / 360 = 888.9 gives 888 rows, leaving (900 - 888) / 2 = 6 above.
INSTANTIATE_TEST_SUITE_P(Windows, StreamingExecutorTest,
                         ::testing::Values(WindowShape{"AsLargeAsTheScreen", kWidth, kHeight, {0, 0, kWidth, kHeight}},
                                           // 360 x 640 fitted to a height of 300: 168 wide, centred.
                                           WindowShape{"SmallerAndWider", 240, 300, {36, 0, 168, 300}},
                                           // Fitted to a width of 500: 888 high, letterboxed.
                                           WindowShape{"LargerAndTaller", 500, 900, {0, 6, 500, 888}}),
                         [](const ::testing::TestParamInfo<WindowShape>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
