#include "engine/render/ScreenRenderer.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiTestScene.h"
#include "engine/world/ParticleSystem.h"

namespace engine {
namespace {

constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};

// A 540 x 960 screen: the canvas scales its 1080 x 1920 units by one half.
class UiRendererTest : public ::testing::Test {
 protected:
  UiRendererTest() : resources(ResourceStore::PackagedRoot()), renderer(resources, FontFiles::Locate(), 540, 960) {
    scene.AddWith<Image>("Back", {0, 0, 1080, 1920}).SetColor(Color{0, 0, 1, 1});
  }

  Image& AddImage(const std::string& name, Rect rect, Color color, RectTransform* parent = nullptr) {
    Image& image = scene.AddWith<Image>(name, rect, parent);
    image.SetSprite("white");
    image.SetColor(color);
    return image;
  }

  Rgba8 Drawn(int x, int y) {
    renderer.Render(scene.Engine().GetWorld());
    return renderer.Frame().At(x, y);
  }

  testing::UiTestScene scene{540, 960};
  ResourceStore resources;
  ScreenRenderer renderer;
};

TEST_F(UiRendererTest, MasksClipChildrenToTheirRect) {
  Image& panel = AddImage("Panel", {100, 100, 400, 400}, Color{0, 1, 0, 1});
  panel.GetGameObject().AddComponent<Mask>();
  AddImage("Overflow", {200, 200, 600, 600}, Color{1, 0, 0, 1}, &panel.GetRectTransform());
  EXPECT_EQ(Drawn(100, 100), kGreen);
  EXPECT_EQ(Drawn(200, 200), kRed);
  EXPECT_EQ(Drawn(300, 300), kBlue);  // the child's part outside the panel
}

TEST_F(UiRendererTest, InvertedMaskShowsChildrenOnlyOutsideItsShape) {
  Image& spot = AddImage("Spot", {100, 1200, 400, 400}, Color{0, 1, 0, 1});
  Mask& mask = spot.GetGameObject().AddComponent<Mask>();
  mask.SetInverted(true);
  mask.SetShowMaskGraphic(false);
  AddImage("Dim", {-100, -100, 600, 600}, Color{0, 0, 0, 1}, &spot.GetRectTransform());
  EXPECT_EQ(Drawn(150, 700), kBlue);   // inside the hole: neither the dim layer nor the hidden mask graphic
  EXPECT_EQ(Drawn(20, 700), kBlack);   // outside it
}

TEST_F(UiRendererTest, AnInvertedMaskWithARoundSpriteCutsARoundHole) {
  Image& spot = AddImage("Spot", {100, 1200, 400, 400}, Color{0, 1, 0, 1});
  spot.SetSprite("circle");
  Mask& mask = spot.GetGameObject().AddComponent<Mask>();
  mask.SetInverted(true);
  mask.SetShowMaskGraphic(false);
  AddImage("Dim", {-100, -100, 600, 600}, Color{0, 0, 0, 1}, &spot.GetRectTransform());
  EXPECT_EQ(Drawn(150, 700), kBlue);  // the centre
  EXPECT_EQ(Drawn(55, 605), kBlack) << "the corner of the square lies outside the circle";
}

TEST_F(UiRendererTest, CanvasGroupAlphaAndHierarchyOrderDecideWhatShows) {
  RectTransform& group = scene.Add("Group", {600, 1000, 200, 200});
  group.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
  AddImage("Faded", {0, 0, 200, 200}, Color::White(), &group);
  AddImage("Under", {0, 0, 100, 100}, Color{1, 0, 0, 1});
  AddImage("Over", {0, 0, 50, 50}, Color{0, 1, 0, 1});
  const Rgba8 faded = Drawn(350, 550);
  EXPECT_NEAR(faded.r, 128, 1);
  EXPECT_NEAR(faded.g, 128, 1);
  EXPECT_EQ(faded.b, 255);
  EXPECT_EQ(Drawn(10, 10), kGreen);
  EXPECT_EQ(Drawn(40, 40), kRed);

  group.GetGameObject().SetActive(false);
  EXPECT_EQ(Drawn(350, 550), kBlue);
}

// The renderer gathers the groups on its way down the hierarchy: each graphic still draws with its own
// effective alpha, whatever groups lie above it (nested, ignoring their parents, two on one object, above
// the canvas, disabled).
TEST_F(UiRendererTest, EveryGraphicDrawsWithItsEffectiveAlphaUnderTheGroupsAboveIt) {
  GameObject& outer = GameObject::Create("Outer");
  outer.AddComponent<CanvasGroup>().SetAlpha(0.9f);
  scene.GetCanvas().GetTransform().SetParent(&outer.GetTransform());
  RectTransform& a = scene.Add("A", {0, 0, 500, 500});
  a.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.7f);
  a.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.3f);
  RectTransform& b = scene.Add("B", {0, 0, 400, 400}, &a);
  auto& ignoring = b.GetGameObject().AddComponent<CanvasGroup>();
  ignoring.SetAlpha(0.55f);
  ignoring.SetIgnoreParentGroups(true);
  RectTransform& c = scene.Add("C", {0, 0, 300, 300}, &b);
  auto& disabled = c.GetGameObject().AddComponent<CanvasGroup>();
  disabled.SetAlpha(0.1f);
  disabled.SetEnabled(false);
  c.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.37f);
  std::vector<const Image*> images;
  // Each the last child of its parent: drawn innermost first.
  for (RectTransform* parent : {&c, &b, &a}) {
    images.push_back(&AddImage("In" + parent->GetGameObject().Name(), {10, 10, 50, 50}, Color{1, 1, 1, 0.8f}, parent));
  }
  scene.Engine().Frame();
  const DrawList& list = renderer.Build(scene.Engine().GetWorld());
  ASSERT_EQ(list.Commands().size(), 1 + images.size());  // the back, then the three
  for (std::size_t i = 0; i < images.size(); ++i) {
    EXPECT_EQ(list.Commands()[i + 1].tint.a, images[i]->EffectiveColor().a) << images[i]->GetGameObject().Name();
  }
  EXPECT_FLOAT_EQ(list.Commands()[1].tint.a, 0.8f * 0.37f * 0.55f);
}

TEST_F(UiRendererTest, HigherSortingOrderCanvasDrawsOnTop) {
  GameObject& top = RectTransform::CreateObject("Top");
  top.AddComponent<CanvasScaler>();
  Canvas& topCanvas = top.AddComponent<Canvas>();
  topCanvas.SetSortingOrder(5);
  AddImage("Cover", {0, 0, 1080, 1920}, Color{1, 0, 0, 1}, &topCanvas.GetRectTransform());
  scene.GetCanvas().SetSortingOrder(1);
  EXPECT_EQ(Drawn(270, 480), kRed);
  scene.GetCanvas().SetSortingOrder(9);
  EXPECT_EQ(Drawn(270, 480), kBlue);
}

TEST_F(UiRendererTest, FilledImageAndLabelDrawInsideTheirRects) {
  Image& bar = AddImage("Bar", {0, 0, 400, 100}, Color{0, 1, 0, 1});
  bar.SetType(Image::Type::Filled);
  bar.SetFillMethod(Image::FillMethod::Horizontal);
  bar.SetFillAmount(0.5f);
  Text& label = scene.AddWith<Text>("Label", {0, 400, 1080, 200});
  label.SetText("<color=#FF0000>Hello</color>");
  label.SetFontSize(80);
  label.SetAlignment(TextAnchor::MiddleCenter);
  EXPECT_EQ(Drawn(50, 25), kGreen);
  EXPECT_EQ(Drawn(150, 25), kBlue);
  int red = 0;
  for (int y = 200; y < 300; ++y) {
    for (int x = 0; x < 540; ++x) red += renderer.Frame().At(x, y).r > 200 ? 1 : 0;
  }
  EXPECT_GT(red, 200);
  for (int x = 0; x < 540; ++x) EXPECT_LT(renderer.Frame().At(x, 190).r, 10) << x;  // above the label's rect
}

// A label in a panel scaled by one half is drawn as a label of half the font size, not overflowing its
// shrunken rectangle; in a panel scaled to nothing it is not drawn.
TEST_F(UiRendererTest, ALabelShrinksWithItsScaledParent) {
  const auto redIn = [this](int top) {
    int red = 0;
    for (int y = top; y < top + 200; ++y) {
      for (int x = 0; x < 540; ++x) red += renderer.Frame().At(x, y).r > 200 ? 1 : 0;
    }
    return red;
  };
  const auto addLabel = [this](const char* name, Rect rect, int size, RectTransform* parent) {
    Text& label = scene.AddWith<Text>(name, rect, parent);
    label.SetText("<color=#FF0000>Hello there</color>");
    label.SetFontSize(size);
    label.SetAlignment(TextAnchor::MiddleCenter);
  };
  addLabel("Plain", {270, 0, 540, 200}, 40, nullptr);
  RectTransform& panel = scene.Add("Panel", {0, 600, 1080, 400});
  panel.SetLocalScale({0.5f, 0.5f, 1});
  addLabel("Scaled", {0, 0, 1080, 400}, 80, &panel);
  RectTransform& gone = scene.Add("Gone", {0, 1400, 1080, 400});
  gone.SetLocalScale({0, 0, 1});
  addLabel("Hidden", {0, 0, 1080, 400}, 80, &gone);
  Drawn(0, 0);
  const int plain = redIn(0);
  ASSERT_GT(plain, 200);
  EXPECT_NEAR(redIn(300), plain, plain * 0.15);
  EXPECT_EQ(redIn(700), 0);
}

}  // namespace
// A particle system on a canvas object draws its particles as squares in canvas units, until they die.
TEST_F(UiRendererTest, ParticlesOnACanvasDrawAsSquaresScaledWithTheCanvasUntilTheyDie) {
  ParticleSystem& particles = scene.AddWith<ParticleSystem>("Burst", {540, 960, 0, 0});
  particles.SetPlayOnAwake(false);
  particles.SetEmissionCount(1);
  particles.SetStartSpeed(0);
  particles.SetStartSize(100);
  particles.SetStartLifetime(1);
  particles.SetStartColor(Color{1, 0, 0, 1});
  particles.Play();
  particles.Simulate(0.01f);
  ASSERT_EQ(particles.Particles().size(), 1u);
  EXPECT_EQ(Drawn(270, 480), kRed);
  EXPECT_EQ(Drawn(294, 480), kRed);   // 100 units are 50 pixels on this screen
  EXPECT_EQ(Drawn(300, 480), kBlue);
  particles.Simulate(0.74f);          // three quarters of its life: half faded
  const Rgba8 faded = Drawn(270, 480);
  EXPECT_NEAR(faded.r, 128, 3);
  EXPECT_NEAR(faded.b, 127, 3);
  particles.Simulate(0.3f);
  EXPECT_TRUE(particles.Particles().empty());
  EXPECT_EQ(Drawn(270, 480), kBlue);
}

}  // namespace engine
