#include "engine/render/WorldRenderer.h"

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/render/SoftwareRasteriser.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/Outline.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

// 100 x 200 pixels showing 5 x 10 world units: 20 pixels a unit, the origin at the centre.
class WorldRendererTest : public ::testing::Test {
 protected:
  WorldRendererTest() : resources(ResourceStore::PackagedRoot()), sprites(resources), renderer(sprites) {
    Screen::SetSize(100, 200);
    GameObject& eye = GameObject::Create("Camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetBackgroundColor(Color{0, 0, 1, 1});
    engine.Frame();
  }
  ~WorldRendererTest() override { Screen::Reset(); }

  Rgba8 Drawn(int x, int y) {
    list.Clear(100, 200);
    renderer.Build(list, engine.GetWorld());
    SoftwareRasteriser::Execute(list, frame);
    return frame.At(x, y);
  }

  testing::TestEngine engine;
  ResourceStore resources;
  SpriteLibrary sprites;
  WorldRenderer renderer;
  DrawList list;
  FrameBuffer frame;
};

TEST_F(WorldRendererTest, DrawsRenderersThroughTheCameraOverItsBackground) {
  GameObject& box = GameObject::Create("Box");
  box.GetTransform().SetPosition({1, 2, 0});
  auto& sprite = box.AddComponent<SpriteRenderer>();
  sprite.SetSprite("white");
  sprite.SetColor(Color{1, 0, 0, 1});
  sprite.SetSize({2, 1});
  // World (1, 2) is 20 px right of and 40 px above the centre (50, 100); the sprite spans 40 x 20 px.
  EXPECT_EQ(Drawn(70, 60), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(Drawn(51, 60), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(Drawn(48, 60), (Rgba8{0, 0, 255, 255}));
  EXPECT_EQ(Drawn(70, 75), (Rgba8{0, 0, 255, 255}));
  EXPECT_EQ(Drawn(95, 60), (Rgba8{0, 0, 255, 255}));
}

TEST_F(WorldRendererTest, LaterSortingOrderDrawsOnTopAndCirclesAreRound) {
  GameObject& back = GameObject::Create("Back");
  auto& under = back.AddComponent<MeshRenderer>();
  under.SetShape(PrimitiveShape::Quad);
  under.SetSize({4, 4, 0});
  under.GetMaterial().SetMainColor(Color{1, 0, 0, 1});
  under.SetSortingOrder(0);
  GameObject& front = GameObject::Create("Front");
  auto& disc = front.AddComponent<MeshRenderer>();
  disc.SetShape(PrimitiveShape::Circle);
  disc.SetSize({4, 4, 0});
  disc.GetMaterial().SetMainColor(Color{0, 1, 0, 1});
  disc.SetSortingOrder(1);
  EXPECT_EQ(Drawn(50, 100).g, 255);  // the disc's centre
  EXPECT_EQ(Drawn(12, 62), (Rgba8{255, 0, 0, 255}));  // a corner of the quad, outside the disc
}

// A box of 2 x 2 units (40 px) at the centre with a border of half a unit (10 px).
TEST_F(WorldRendererTest, AnOutlineBordersItsMeshWhileItIsEnabled) {
  GameObject& box = GameObject::Create("Box");
  auto& mesh = box.AddComponent<MeshRenderer>();
  mesh.SetSize({2, 2, 2});
  mesh.GetMaterial().SetMainColor(Color{1, 0, 0, 1});
  auto& outline = box.AddComponent<Outline>();
  outline.SetColor(Color{0, 1, 0, 1});
  outline.SetWidth(0.5f);
  EXPECT_EQ(Drawn(50, 100), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(Drawn(25, 100), (Rgba8{0, 255, 0, 255}));  // 5 px outside the box's left edge
  EXPECT_EQ(Drawn(50, 75), (Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(Drawn(18, 100), (Rgba8{0, 0, 255, 255}));  // past the border
  outline.SetEnabled(false);
  EXPECT_EQ(Drawn(25, 100), (Rgba8{0, 0, 255, 255}));
}

// What lies wholly outside the frame is left out of the list, so that its moving changes nothing drawn.
TEST_F(WorldRendererTest, ShapesOffTheScreenAreLeftOut) {
  GameObject& box = GameObject::Create("Box");
  box.AddComponent<MeshRenderer>();
  box.AddComponent<Outline>();
  Drawn(0, 0);
  EXPECT_EQ(list.Commands().size(), 2u);  // the outline and the face
  box.GetTransform().SetPosition({0, -5.3f, 0});  // a little of it still shows at the bottom
  Drawn(0, 0);
  EXPECT_EQ(list.Commands().size(), 2u);
  box.GetTransform().SetPosition({0, -5.6f, 0});  // the border's edge just off the frame
  Drawn(0, 0);
  const DrawList away = list;
  EXPECT_TRUE(away.Commands().empty());
  box.GetTransform().SetPosition({3, -40, 0});
  Drawn(0, 0);
  EXPECT_EQ(list, away);
}

TEST_F(WorldRendererTest, WithoutACameraTheFrameIsBlack) {
  Destroy(*Camera::Main(engine.GetWorld()));
  engine.Frame();
  EXPECT_EQ(Drawn(50, 100), (Rgba8{0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
