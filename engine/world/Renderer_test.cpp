/*
 * Checks where renderers end up in the world, what colour they show and in what order they are
 * drawn, using sprites and primitive meshes with corners worked out by hand. Each test places its
 * objects inside the fixture's engine, changes a transform, shape, flip or material, and compares
 * the answers with exact numbers.
 */
#include "engine/world/Renderer.h"

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {
namespace {

// Allows for rounding in both extreme corners. A failure is reported inside this helper, so the
// printed corner is what tells the calls of one test apart.
void ExpectBounds(const Bounds& bounds, Vector3 min, Vector3 max) {
  EXPECT_TRUE(ApproximatelyEqual(bounds.Min(), min))
      << bounds.Min().x << " " << bounds.Min().y << " " << bounds.Min().z;
  EXPECT_TRUE(ApproximatelyEqual(bounds.Max(), max))
      << bounds.Max().x << " " << bounds.Max().y << " " << bounds.Max().z;
}

GameObject& Child(const char* name, Transform& parent, Vector3 localPosition) {
  GameObject& object = GameObject::Create(name, &parent);
  object.GetTransform().SetLocalPosition(localPosition);
  return object;
}

class RendererTest : public ::testing::Test {
 protected:
  testing::TestEngine engine;
};

TEST_F(RendererTest, SubtreeBoundsJoinEnabledRenderersOfActiveObjectsOnly) {
  GameObject& root = GameObject::Create("Root");
  root.GetTransform().SetPosition({10, 0, 0});
  root.AddComponent<SpriteRenderer>().SetSize({2, 4});  // lies in x-y: (9, -2) .. (11, 2)

  GameObject& cube = Child("Cube", root.GetTransform(), {4, 0, 0});
  cube.GetTransform().SetLocalScale({2, 2, 2});
  cube.AddComponent<MeshRenderer>();  // (13, -1, -1) .. (15, 1, 1)

  // Each of the next three children would stretch the box far past the expected one if it counted:
  // Hidden sits at x = 110, Off at x = -90 and Sparks at y = 100.
  Child("Hidden", root.GetTransform(), {100, 0, 0}).AddComponent<MeshRenderer>();
  root.GetTransform().Find("Hidden")->GetGameObject().SetActive(false);
  Child("Off", root.GetTransform(), {-100, 0, 0}).AddComponent<MeshRenderer>().SetEnabled(false);
  GameObject& sparks = Child("Sparks", root.GetTransform(), {0, 100, 0});
  sparks.AddComponent<ParticleSystem>();
  sparks.AddComponent<SpriteRenderer>();

  // x runs from the sprite's 9 to the cube's 15, y comes from the sprite, and z from the cube, as
  // the sprite has no depth.
  ExpectBounds(Renderer::SubtreeBounds(root), {9, -2, -1}, {15, 2, 1});
  // Root, Cube, Off and Sparks: this list keeps the renderer beside a particle system, which the
  // bounds leave out.
  EXPECT_EQ(Renderer::InSubtree(root).size(), 4u);  // the disabled one included, the inactive one not

  // Only a disabled renderer and one beside a particle system: zero bounds at the origin.
  GameObject& empty = GameObject::Create("Empty");
  empty.GetTransform().SetPosition({5, 5, 5});
  Child("Off", empty.GetTransform(), {}).AddComponent<SpriteRenderer>().SetEnabled(false);
  GameObject& effect = Child("Effect", empty.GetTransform(), {});
  effect.AddComponent<ParticleSystem>();
  effect.AddComponent<MeshRenderer>();
  EXPECT_EQ(Renderer::SubtreeBounds(empty), Bounds());
}

TEST_F(RendererTest, FlatShapesFollowTheirObjectsTurn) {
  GameObject& lying = GameObject::Create("Lying");
  lying.GetTransform().SetLocalEulerAngles({90, 0, 0});  // from the x-y plane into the x-z plane
  auto& sprite = lying.AddComponent<SpriteRenderer>();
  sprite.SetSize({2, 1});
  // The turn sends local (x, y, 0) to (x, 0, y), so the height of 1 becomes the z range -0.5 to
  // 0.5.
  ExpectBounds(sprite.GetBounds(), {-1, 0, -0.5f}, {1, 0, 0.5f});

  auto quad = sprite.WorldQuad();
  EXPECT_TRUE(ApproximatelyEqual(quad[0], {-1, 0, -0.5f}));  // image bottom left
  EXPECT_TRUE(ApproximatelyEqual(quad[2], {1, 0, 0.5f}));    // image top right
  sprite.SetFlipX(true);
  quad = sprite.WorldQuad();
  // Slot 0 still means the image's bottom left; the flip moves that to the right-hand edge, so
  // only x changes sign.
  EXPECT_TRUE(ApproximatelyEqual(quad[0], {1, 0, -0.5f}));

  auto& disc = GameObject::Create("Disc").AddComponent<MeshRenderer>();
  disc.SetShape(PrimitiveShapeFromName("Circle"));
  EXPECT_TRUE(disc.IsFlat());
  EXPECT_EQ(disc.WorldCorners().size(), 4u);
  disc.SetShape(PrimitiveShape::Cylinder);
  ExpectBounds(disc.GetBounds(), {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f});
  EXPECT_EQ(disc.WorldCorners().size(), 8u);
}

TEST_F(RendererTest, ABoxShowsTheFaceTheViewMeets) {
  auto& box = Child("Box", GameObject::Create("Root").GetTransform(), {0, 0, 0}).AddComponent<MeshRenderer>();
  box.SetShape(PrimitiveShape::Cube);
  box.SetSize({2, 1, 4});
  struct Case {
    Vector3 view;
    Vector3 bottomLeft;
    Vector3 topRight;
  };
  // With half extents (1, 0.5, 2), two opposite corners are enough to tell which face was picked.
  // The slanted view still gets the top, as its y part of -1 outweighs -0.2 and 0.1.
  const std::vector<Case> cases = {
      {{0, 0, 1}, {-1, -0.5f, -2}, {1, 0.5f, -2}},    // along +z: the face at -z
      {{0, -1, 0}, {-1, 0.5f, -2}, {1, 0.5f, 2}},     // straight down: the top
      {{-0.2f, -1, 0.1f}, {-1, 0.5f, -2}, {1, 0.5f, 2}},
      {{1, 0, 0}, {-1, -0.5f, -2}, {-1, 0.5f, 2}},   // along +x: the face at -x
  };
  for (const Case& c : cases) {
    const auto face = box.WorldFaceCornersToward(c.view);
    EXPECT_TRUE(ApproximatelyEqual(face[0], c.bottomLeft)) << c.view.x << " " << c.view.y << " " << c.view.z;
    EXPECT_TRUE(ApproximatelyEqual(face[2], c.topRight)) << c.view.x << " " << c.view.y << " " << c.view.z;
  }
}

TEST_F(RendererTest, SharedMaterialsChangeTogetherAndInstancesApart) {
  auto material = std::make_shared<Material>("Cube");
  material->SetColor("_BaseColor", {0.5f, 0.25f, 0, 1});
  auto& first = GameObject::Create("First").AddComponent<MeshRenderer>();
  auto& second = GameObject::Create("Second").AddComponent<MeshRenderer>();
  first.SetSharedMaterial(material);
  second.SetSharedMaterial(material);

  // Set through one renderer and read through the other: an emission of 1 doubles the colour here,
  // from (0.5, 0.25, 0) to (1, 0.5, 0).
  first.SharedMaterial()->SetFloat("_Emissive", 1);
  EXPECT_EQ(second.DisplayColor(), (Color{1, 0.5f, 0, 1}));

  // GetMaterial gives `second` its own instance, and the next call returns that same one, so both
  // values hold together. Emission goes back to 0 so that the grey comes from the base colour.
  second.GetMaterial().SetFloat("_Grayscale", 1);
  second.GetMaterial().SetFloat("_Emissive", 0);
  EXPECT_EQ(first.DisplayColor(), (Color{1, 0.5f, 0, 1}));
  const float grey = 0.299f * 0.5f + 0.587f * 0.25f;
  EXPECT_NEAR(second.DisplayColor().r, grey, 1e-5f);
  EXPECT_NEAR(second.DisplayColor().b, grey, 1e-5f);
  EXPECT_EQ(second.SharedMaterial()->Name(), "Cube (Instance)");
  EXPECT_EQ(material->GetFloat("_Grayscale"), 0);
}

TEST_F(RendererTest, DrawOrderIsLayerThenOrderThenQueueThenFarthestFirst) {
  GameObject& eye = GameObject::Create("Camera");
  // The camera looks straight down from y = 10, so lower objects are farther away: Ground at
  // distance 10, Lifted at 8.
  eye.GetTransform().SetPosition({0, 10, 0});
  eye.GetTransform().SetLocalEulerAngles({90, 0, 0});
  auto& camera = eye.AddComponent<Camera>();

  auto make = [](const char* name, float height, int layer, int order) -> Renderer* {
    GameObject& object = GameObject::Create(name);
    object.GetTransform().SetPosition({0, height, 0});
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetSortingLayer(layer);
    sprite.SetSortingOrder(order);
    return &sprite;
  };
  Renderer* lifted = make("Lifted", 2, 0, 0);
  Renderer* ground = make("Ground", 0, 0, 0);
  // At y = -5 this one and the next are the farthest from the camera, so distance alone would draw
  // them first; layer and order have to win over it.
  Renderer* ui = make("Front", -5, 1, 0);
  Renderer* ordered = make("Ordered", -5, 0, 3);
  auto& board = GameObject::Create("Board").AddComponent<MeshRenderer>();  // geometry queue: before sprites

  // Sorting works on a copy, since All answers a const list kept in the order the renderers came
  // alive.
  std::vector<Renderer*> renderers = Renderer::All(engine.GetWorld());
  Renderer::SortForDrawing(renderers, camera);
  EXPECT_EQ(renderers, (std::vector<Renderer*>{&board, ground, lifted, ordered, ui}));
}

}  // namespace
}  // namespace engine
