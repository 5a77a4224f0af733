/*
 * Draws one scene through SDL and through the software rasteriser and checks that the pictures
 * agree, then checks the bookkeeping around drawing. The fixture builds the scene for each of its
 * tests, and both pictures come from draw lists built from the same world. Other tests on it watch
 * the number of uploaded textures and whether the screen reports a changed frame. A separate test,
 * with its own scene, looks for gaps between button slices in a slightly smaller window. Executors
 * are locals of the tests, so they are destroyed before the renderer they use.
 */
#include "engine/render/SdlRenderExecutor.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/SceneChanges.h"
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

// Scene rectangles below are in canvas units, 1080 across, so at this width three units make one
// pixel.
constexpr int kWidth = 360;
constexpr int kHeight = 640;

// Two measures, because a small error spread over the frame and a large error in a few pixels
// would each hide in the other one.
struct Difference {
  double meanPerChannel = 0;
  double farShare = 0;  // pixels with a channel more than 48 apart
};

// Walks the size of `a`, so `b` must be at least as large. Alpha is left out. A pixel whose
// channels differ by 10, 0 and 50 adds 60 to the total and counts once as far, since its largest
// difference is above 48; a difference of exactly 48 does not count.
Difference Compare(const FrameBuffer& a, const FrameBuffer& b) {
  long long total = 0;
  long long far = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      const Rgba8 p = a.At(x, y);
      const Rgba8 q = b.At(x, y);
      const int channels[] = {std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)};
      int most = 0;
      for (const int c : channels) {
        total += c;
        most = std::max(most, c);
      }
      far += most > 48 ? 1 : 0;
    }
  }
  const double pixels = static_cast<double>(a.Width()) * a.Height();
  return {static_cast<double>(total) / (pixels * 3), static_cast<double>(far) / pixels};
}

// One scene of every kind of command: a world sprite under the canvas, plain and sliced images, a radial
// and a linear fill, a tiled image, a masked list and labels.
class ExecutorsTest : public ::testing::Test {
 protected:
  // Ends with one engine frame, so a test can build a draw list at once. The order in which images
  // are added matters, as the later ones are meant to lie over the earlier ones.
  ExecutorsTest() : resources(ResourceStore::PackagedRoot()), screen(resources, FontFiles::Locate(), kWidth, kHeight) {
    GameObject& eye = GameObject::Create("Camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    eye.AddComponent<Camera>().SetBackgroundColor(Color{0.1f, 0.15f, 0.3f, 1});
    box = &GameObject::Create("Box");
    box->GetTransform().SetPosition({1, -2, 0});
    auto& sprite = box->AddComponent<SpriteRenderer>();
    sprite.SetSprite("circle");
    sprite.SetColor(Color{1, 0.8f, 0.2f, 1});
    sprite.SetSize({3, 3});

    auto image = [&](const std::string& name, Rect rect, const std::string& sprite, Color color,
                     RectTransform* parent = nullptr) -> Image& {
      Image& added = scene.AddWith<Image>(name, rect, parent);
      added.SetSprite(sprite);
      added.SetColor(color);
      return added;
    };
    image("Bar", {40, 60, 1000, 120}, "white", Color{0.9f, 0.3f, 0.2f, 0.8f});
    image("Button", {80, 240, 560, 200}, "button", Color{0.3f, 0.7f, 0.4f, 1}).SetType(Image::Type::Sliced);
    Image& ring = image("Ring", {700, 220, 300, 300}, "circle", Color::White());
    ring.SetType(Image::Type::Filled);
    ring.SetFillMethod(Image::FillMethod::Radial360);
    ring.SetFillAmount(0.7f);
    Image& progress = image("Progress", {80, 480, 900, 60}, "rounded", Color{0.2f, 0.5f, 1, 1});
    progress.SetType(Image::Type::Filled);
    progress.SetFillAmount(0.4f);
    image("Tiles", {80, 580, 900, 160}, "rounded_small", Color{1, 1, 1, 0.6f}).SetType(Image::Type::Tiled);
    Image& panel = image("Panel", {80, 800, 920, 700}, "panel", Color{0.95f, 0.95f, 0.9f, 1});
    panel.SetType(Image::Type::Sliced);
    panel.GetGameObject().AddComponent<Mask>();
    // The rows overrun the 700 unit high panel so that the mask has something to crop: row 0
    // starts at -40, above the panel, row 6 runs from 620 to 716, across its lower edge, and row 7
    // starts at 730, wholly outside.
    for (int row = 0; row < 8; ++row) {
      Image& item = image("Row" + std::to_string(row), {20, -40 + row * 110.0f, 880, 96}, "rounded",
                          Color{0.4f, 0.3f, 0.8f, 1}, &panel.GetRectTransform());
      item.SetType(Image::Type::Sliced);
      Text& label = scene.AddWith<Text>("Label" + std::to_string(row), {20, 0, 840, 96}, &item.GetRectTransform());
      label.SetText("Row <b>" + std::to_string(row) + "</b> of the list");
      label.SetFontSize(44);
      label.SetAlignment(TextAnchor::MiddleLeft);
    }
    // A dimmed layer with a hole: an inverted mask over the tiles and the fills.
    Image& spot = image("Spot", {400, 380, 300, 300}, "white", Color::White());
    Mask& hole = spot.GetGameObject().AddComponent<Mask>();
    hole.SetInverted(true);
    hole.SetShowMaskGraphic(false);
    // Placed relative to the spot at 400, 380, the layer starts at 0, 180 on the canvas and spans
    // its full width down to 880, so it dims the button, the ring, the progress bar, the tiles and
    // the top of the panel.
    image("Dim", {-400, -200, 1080, 700}, "white", Color{0, 0, 0, 0.5f}, &spot.GetRectTransform());
    title = &scene.AddWith<Text>("Title", {0, 1600, 1080, 200});
    title->SetText("<color=#FFD040>Mordane</color> draws alike");
    title->SetFontSize(80);
    title->SetAlignment(TextAnchor::MiddleCenter);
    scene.Engine().Frame();
  }

  FrameBuffer Software() {
    FrameBuffer frame;
    SoftwareRasteriser::Execute(screen.Build(scene.Engine().GetWorld()), frame);
    return frame;
  }

  FrameBuffer Window(SdlRenderExecutor& executor) {
    executor.Execute(screen.Build(scene.Engine().GetWorld()));
    return offscreen.Pixels();
  }

  // Members are built in this order and destroyed in reverse, so the scene exists before the
  // resources and the screen and outlives them.
  testing::UiTestScene scene{kWidth, kHeight};
  ResourceStore resources;
  ScreenRenderer screen;
  OffscreenRenderer offscreen{kWidth, kHeight};
  GameObject* box = nullptr;
  Text* title = nullptr;
};

// Exact equality is not asked for, as two rasterisers may round edges and blending differently. Of
// the 360 x 640 = 230400 pixels, fewer than 2304 may be far off.
TEST_F(ExecutorsTest, WindowExecutorDrawsWhatTheSoftwareRasteriserDraws) {
  ASSERT_NE(offscreen.Renderer(), nullptr) << SDL_GetError();
  SdlRenderExecutor executor(offscreen.Renderer());
  const FrameBuffer software = Software();
  const FrameBuffer window = Window(executor);
  const Difference difference = Compare(software, window);
  EXPECT_LT(difference.meanPerChannel, 2.0);
  EXPECT_LT(difference.farShare, 0.01);
}

// The count is the size of the executor's map, which also holds entries whose upload failed. Three
// frames are far below kUnusedFramesKept, so no entry is let go for lack of use and the count must
// stay equal.
TEST_F(ExecutorsTest, TexturesAreUploadedOnceAndAgainAfterTheRendererLostThem) {
  ASSERT_NE(offscreen.Renderer(), nullptr) << SDL_GetError();
  SdlRenderExecutor executor(offscreen.Renderer());
  const FrameBuffer first = Window(executor);
  const std::size_t uploaded = executor.UploadedTextures();
  EXPECT_GT(uploaded, 4u);
  Window(executor);
  EXPECT_EQ(executor.UploadedTextures(), uploaded);

  executor.DropTextures();
  EXPECT_EQ(executor.UploadedTextures(), 0u);
  const FrameBuffer again = Window(executor);
  EXPECT_EQ(executor.UploadedTextures(), uploaded);
  // Zero means that the red, green and blue of every pixel came back the same from the fresh
  // uploads.
  EXPECT_EQ(Compare(first, again).meanPerChannel, 0);
}

// ChangedFrame answers null when there is nothing new, and a call that returns a frame uses up the
// change: asking again straight after a mark gives null. The first call therefore has to come
// before the layout count is taken.
TEST_F(ExecutorsTest, AnUnchangedSceneGivesNoNewFrameAndUnchangedLabelsAreNotLaidOutAgain) {
  World& world = scene.Engine().GetWorld();
  ASSERT_NE(screen.ChangedFrame(world), nullptr);
  const std::size_t layouts = screen.Labels().LayoutCount();
  scene.Engine().Frame();
  EXPECT_EQ(screen.ChangedFrame(world), nullptr);
  EXPECT_EQ(screen.Labels().LayoutCount(), layouts);

  SceneChanges::Mark();
  EXPECT_NE(screen.ChangedFrame(world), nullptr);
  EXPECT_EQ(screen.ChangedFrame(world), nullptr);

  title->SetText("Changed");
  EXPECT_NE(screen.ChangedFrame(world), nullptr);
  // One more layout, not nine: the title is laid out again while the eight row labels keep theirs.
  EXPECT_EQ(screen.Labels().LayoutCount(), layouts + 1);

  box->GetTransform().SetPosition({0, 0, 0});
  scene.Engine().Frame();
  EXPECT_NE(screen.ChangedFrame(world), nullptr);
  EXPECT_EQ(screen.ChangedFrame(world), nullptr);
}

// Sliced images in a window smaller than the screen: SDL's software renderer, scaling triangles that share
// an edge, left rows and columns of the background between them, lines across every sliced button.
TEST(SdlRenderExecutorSlices, NeighbouringSlicesLeaveNoGapBetweenThem) {
  testing::UiTestScene scene{kWidth, kHeight};
  GameObject& eye = GameObject::Create("Camera");
  // White behind green makes a gap easy to tell: the red channel of the button is about 64, that
  // of the background 255.
  eye.AddComponent<Camera>().SetBackgroundColor(Color::White());
  const Color green{0.25f, 0.6f, 0.4f, 1};
  std::vector<Rect> rects;
  // Fractional positions and sizes put the slice edges at different fractions of a pixel. Button 0
  // starts at 20.6 units, 6.59 pixels down, and button 1 at 162.5 units, 52.0 pixels down.
  for (int i = 0; i < 12; ++i) rects.push_back({13.3f + i * 7.7f, 20.6f + i * 141.9f, 533.7f - i * 17.1f, 113.4f + i * 3.3f});
  for (std::size_t i = 0; i < rects.size(); ++i) {
    Image& button = scene.AddWith<Image>("Button" + std::to_string(i), rects[i]);
    button.SetSprite("button");
    button.SetColor(green);
    button.SetType(Image::Type::Sliced);
  }
  scene.Engine().Frame();
  ResourceStore resources(ResourceStore::PackagedRoot());
  ScreenRenderer screen(resources, FontFiles::Locate(), kWidth, kHeight);
  constexpr float kWindowScale = 0.96f;
  // The output is cut to whole pixels, 345 x 614, for a 360 x 640 screen. This mismatch is what
  // makes the renderer scale, the case in which gaps can appear.
  OffscreenRenderer offscreen(static_cast<int>(kWidth * kWindowScale), static_cast<int>(kHeight * kWindowScale), kWidth,
                              kHeight);
  ASSERT_NE(offscreen.Renderer(), nullptr) << SDL_GetError();
  SdlRenderExecutor executor(offscreen.Renderer());
  executor.Execute(screen.Build(scene.Engine().GetWorld()));
  const FrameBuffer window = offscreen.Pixels();

  // Down the middle of each button and along its middle row, every pixel is the button's colour.
  const Rgba8 expected = Rgba8::From(green);
  // Canvas units to window pixels: 0.96 * 360 / 1080 = 0.32.
  const float toPixels = kWindowScale * kWidth / 1080;
  auto isGreen = [&](int x, int y) {
    const Rgba8 p = window.At(x, y);
    return std::abs(p.r - expected.r) < 8 && std::abs(p.g - expected.g) < 8 && std::abs(p.b - expected.b) < 8;
  };
  for (const Rect& rect : rects) {
    // The range is rounded inwards and then shrunk by a pixel, as edge pixels may be partly
    // covered. Button 0 spans 13.3 to 547 units, 4.26 to 175.04 pixels, which gives left 6 and
    // right 174.
    const int left = static_cast<int>(std::ceil(rect.x * toPixels)) + 1;
    const int right = static_cast<int>((rect.x + rect.width) * toPixels) - 1;
    const int top = static_cast<int>(std::ceil(rect.y * toPixels)) + 1;
    const int bottom = static_cast<int>((rect.y + rect.height) * toPixels) - 1;
    const int middleX = (left + right) / 2;
    const int middleY = (top + bottom) / 2;
    // The column crosses the seams between upper and lower slices, the row those between left and
    // right ones.
    for (int y = top; y < bottom; ++y) EXPECT_TRUE(isGreen(middleX, y)) << "column " << middleX << ", row " << y;
    for (int x = left; x < right; ++x) EXPECT_TRUE(isGreen(x, middleY)) << "row " << middleY << ", column " << x;
  }
}

}  // namespace
}  // namespace engine
