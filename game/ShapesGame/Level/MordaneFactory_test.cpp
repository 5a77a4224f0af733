/*
 * Checks what the factory's objects look like and do right after spawning, after the first frame
 * and after a change of state. The fixture supplies the container, the level root and the frame
 * loop, while the test class rebinds the material settings to known values. Most cases follow a
 * single cube through its renderers, material, sparks and collider; the last one uses a figure
 * cache of its own, without the factory.
 */
#include "game/ShapesGame/Level/MordaneFactory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/world/ParticleSystem.h"
#include "game/ShapesGame/Figures/Cube.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Level/GatheredFiguresCache.h"
#include "game/ShapesGame/testing/ShapesLevelFixture.h"

namespace Game::Shapes {
namespace {

// The factory with glowing cubes that spark in the basic cube's colour.
class MordaneFactoryTest : public ::testing::Test {
 protected:
  // Components are injected while they are spawned, so the settings have to be rebound here,
  // before a test makes its first cube.
  MordaneFactoryTest() {
    auto materials = std::make_shared<MaterialsSettingsData>();
    materials->emissive = 0.7f;
    // The basic cube's material is listed twice with different spark templates, so the sparks test
    // can tell that the first match wins and that only one copy is made.
    materials->sparksColors = {{"Materials/Shapes/Hologram", "LevelGeneration/Mordane/CubeSparks"},
                               {"Materials/Shapes/BasicCube", "LevelGeneration/Mordane/CubeSparks"},
                               {"Materials/Shapes/BasicCube", "LevelGeneration/Mordane/BasicCube"}};
    fixture.container.Rebind<MaterialsSettingsData>().FromInstance(materials);
  }
  IMordaneFactory& Factory() { return *fixture.container.Resolve<IMordaneFactory>(); }
  Cube& SpawnCube(int id) { return *Factory().SpawnFigureCube(id, &fixture.levelRoot->GetTransform()).GetComponent<Cube>(); }

  testing::ShapesLevelFixture fixture;
};

TEST_F(MordaneFactoryTest, ACubeHasItsIdAndItsServicesAsSoonAsItIsMade) {
  Cube& cube = SpawnCube(3);
  EXPECT_EQ(cube.Id(), 3);
  EXPECT_EQ(cube.GetTransform().Position(), (engine::Vector3{0, 0, 0}));
  // The glow strength comes from the injected settings; the material is shared with every cube of it.
  Cube& other = SpawnCube(3);
  // The change is made through one cube and read through the other, which works only while both
  // hold the same material object.
  cube.EnableShining();
  EXPECT_FLOAT_EQ(other.CubeRenderer()->SharedMaterial()->GetFloat(Cube::kEmissive), 0.7f);
  cube.DisableShining();
  EXPECT_FLOAT_EQ(other.CubeRenderer()->SharedMaterial()->GetFloat(Cube::kEmissive), 0);
  // A null parent is allowed here: the figure is made without being placed under the level root.
  EXPECT_NE(Factory().SpawnBasicFigure(nullptr).GetComponent<Figure>(), nullptr);
}

TEST_F(MordaneFactoryTest, ACubeGetsOneSparksCopyOfItsColourAtStart) {
  Cube& cube = SpawnCube(0);
  EXPECT_EQ(cube.Sparks(), nullptr);
  // The sparks copy is made when the cube starts, which happens in the first frame and not during
  // spawning; hence the null check before this call and the non-null one after it.
  fixture.engine.Frame();
  ASSERT_NE(cube.Sparks(), nullptr);
  // The big sparks are the template's own; the copy is one more, of the first matching entry.
  EXPECT_EQ(cube.GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(true).size(), 2u);
  EXPECT_EQ(cube.Sparks()->GetGameObject().Name(), "CubeSparks");
  // Creating the copy must not set it off: it stays still until EnableSparks is called.
  EXPECT_FALSE(cube.Sparks()->IsPlaying());
  cube.EnableSparks();
  EXPECT_TRUE(cube.Sparks()->IsPlaying());
}

TEST_F(MordaneFactoryTest, TheSkinLookShowsTheMeshWithAMaterialAndTheSpriteWithout) {
  Cube& cube = SpawnCube(0);
  // With no material the sprite's object takes over from the mesh's, even for an empty sprite
  // name, and the outline goes off.
  cube.UpdateView(nullptr, "");
  EXPECT_FALSE(cube.CubeRenderer()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(cube.SpriteRendererOf()->GetGameObject().ActiveSelf());
  EXPECT_EQ(cube.SpriteRendererOf()->Sprite(), "");
  EXPECT_FALSE(cube.IsOutlineEnabled());
  EXPECT_FALSE(cube.OutlineOf()->Enabled());

  auto skin = std::make_shared<engine::Material>("Skin");
  // The same cube is switched back, so the test covers the change in both directions and not just
  // the state of a fresh cube.
  cube.UpdateView(skin, "Ignored");
  EXPECT_TRUE(cube.CubeRenderer()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(cube.SpriteRendererOf()->GetGameObject().ActiveSelf());
  EXPECT_EQ(cube.CubeRenderer()->SharedMaterial(), skin);
  EXPECT_TRUE(cube.IsOutlineEnabled());
  EXPECT_TRUE(cube.OutlineOf()->Enabled());
}

TEST_F(MordaneFactoryTest, AGreyedCubeLosesItsCollider) {
  Cube& cube = SpawnCube(0);
  // Both effects are checked each way: inactive means a disabled collider and a grayscale of 1,
  // active brings back the collider and a grayscale of 0.
  cube.SetActive(false);
  EXPECT_FALSE(cube.CubeCollider()->Enabled());
  EXPECT_FLOAT_EQ(cube.CubeRenderer()->SharedMaterial()->GetFloat(Cube::kGrayscale), 1);
  cube.SetActive(true);
  EXPECT_TRUE(cube.CubeCollider()->Enabled());
  EXPECT_FLOAT_EQ(cube.CubeRenderer()->SharedMaterial()->GetFloat(Cube::kGrayscale), 0);
}

TEST_F(MordaneFactoryTest, TheCacheKeepsTheFirstObjectOfAName) {
  GatheredFiguresCache cache;
  engine::GameObject& first = engine::GameObject::Create("GatheredFigure_1");
  // Two separate objects share one name, so comparing addresses shows which of them was kept.
  engine::GameObject& second = engine::GameObject::Create("GatheredFigure_1");
  cache.Cache(first);
  cache.Cache(second);
  EXPECT_EQ(cache.Get("GatheredFigure_1"), &first);
  EXPECT_TRUE(cache.HaveCacheFor("GatheredFigure_1"));
  // One Delete clears the name completely, since the second object was never stored behind the
  // first.
  cache.Delete("GatheredFigure_1");
  EXPECT_FALSE(cache.HaveCacheFor("GatheredFigure_1"));
  EXPECT_EQ(cache.Get("GatheredFigure_1"), nullptr);
}

}  // namespace
}  // namespace Game::Shapes
