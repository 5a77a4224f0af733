/*
 * Builds game objects from JSON template text and checks that component properties arrive on the
 * live components. The fixture connects a temporary asset folder, the resource and material
 * stores, and the component registry to the instantiator, so a material path in a template
 * resolves to a file written for the test. Each test then reads the result back through the
 * components, the material store or static entry points such as the main camera.
 */
#include "engine/world/WorldTemplateTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/testing/TempDir.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/templates/TemplateInstantiator.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/Physics.h"
#include "engine/world/Rigidbody.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// Member order matters: the folder must exist before the resource store indexes it, the material
// store takes the resource store, and the instantiator takes the registry. The constructor body
// runs after all of them, so registration sees finished objects, and it happens before a test can
// call Build.
class WorldTemplateTypesTest : public ::testing::Test {
 protected:
  WorldTemplateTypesTest() { WorldTemplateTypes::Register(registry, materials); }
  // The store indexes its folder once, so the assets are written first.
  static const std::filesystem::path& Written(const testing::TempDir& folder) {
    folder.Write("Materials/Red.json",
                 R"({"name": "Red", "colors": {"_BaseColor": "#FF0000"}, "floats": {"_Emissive": 0.5}, "renderQueue": 3000})");
    folder.Write("Materials/Broken.json", R"({"colors": {"_BaseColor": "red"}})");
    return folder.Path();
  }
  GameObject& Build(const char* text) { return instantiator.Instantiate(json::parse(text), nullptr, "Test"); }

  testing::TestEngine engine;
  testing::TempDir folder;
  ResourceStore resources{Written(folder)};
  MaterialStore materials{resources};
  ComponentRegistry registry;
  TemplateInstantiator instantiator{registry};
};

TEST_F(WorldTemplateTypesTest, RenderersOfOneMaterialPathShareOneMaterial) {
  GameObject& root = Build(R"({"name": "Two", "children": [
      {"name": "A", "components": [{"type": "MeshRenderer", "shape": "Cube", "material": "Materials/Red"}]},
      {"name": "B", "components": [{"type": "MeshRenderer", "material": "Materials/Red", "sortingOrder": 2}]}]})");
  auto* a = root.GetTransform().Find("A")->GetGameObject().GetComponent<MeshRenderer>();
  auto* b = root.GetTransform().Find("B")->GetGameObject().GetComponent<MeshRenderer>();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->SharedMaterial(), b->SharedMaterial());
  EXPECT_EQ(a->SharedMaterial()->Name(), "Red");
  EXPECT_EQ(a->RenderQueue(), 3000);
  EXPECT_FLOAT_EQ(b->SharedMaterial()->GetFloat("_Emissive"), 0.5f);
  // Writing through one renderer and reading through the other proves a single shared instance;
  // two equal copies would pass the earlier value checks but fail here.
  a->SharedMaterial()->SetFloat("_Grayscale", 1);
  EXPECT_FLOAT_EQ(b->SharedMaterial()->GetFloat("_Grayscale"), 1);
  EXPECT_EQ(b->SortingOrder(), 2);
  EXPECT_EQ(materials.LoadedCount(), 1u);
  // A later template meets the same one.
  EXPECT_EQ(Build(R"({"components": [{"type": "MeshRenderer", "material": "Materials/Red"}]})")
                .GetComponent<MeshRenderer>()
                ->SharedMaterial(),
            a->SharedMaterial());
}

TEST_F(WorldTemplateTypesTest, CollidersSpritesParticlesCamerasAndBodiesTakeTheirProperties) {
  GameObject& root = Build(R"({"name": "Cube", "transform": {"position": [0, 0, 0]},
      "components": [{"type": "BoxCollider", "size": [1, 1, 1], "layer": 6},
                     {"type": "SpriteRenderer", "sprite": "Sprites/Cube", "size": [1, 1], "enabled": false},
                     {"type": "ParticleSystem", "duration": 0.5, "emissionCount": 4, "playOnAwake": false},
                     {"type": "Camera", "orthographicSize": 7, "main": true},
                     {"type": "Rigidbody", "mass": 2, "size": [1, 2, 1], "isKinematic": true, "useGravity": false}]})");
  // The checks come after a whole frame, so the particle system has to stay idle through it and
  // not just right after it was built.
  engine.Frame();
  EXPECT_EQ(root.GetComponent<BoxCollider>()->Layer(), 6);
  // The ray starts at y = 5 and points straight down through the origin, where the object stands.
  // Repeating it with the mask for layer 7 shows that the hit depends on the collider being in
  // layer 6.
  EXPECT_TRUE(Physics::Raycast(Ray{{0, 5, 0}, {0, -1, 0}}, 1000, Physics::LayerMask(6)).has_value());
  EXPECT_FALSE(Physics::Raycast(Ray{{0, 5, 0}, {0, -1, 0}}, 1000, Physics::LayerMask(7)).has_value());
  EXPECT_EQ(root.GetComponent<SpriteRenderer>()->Sprite(), "Sprites/Cube");
  EXPECT_FALSE(root.GetComponent<SpriteRenderer>()->Enabled());
  EXPECT_EQ(root.GetComponent<ParticleSystem>()->EmissionCount(), 4);
  EXPECT_FALSE(root.GetComponent<ParticleSystem>()->IsPlaying());
  EXPECT_EQ(Camera::Main(), root.GetComponent<Camera>());
  EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize(), 7);
  const auto* body = root.GetComponent<Rigidbody>();
  EXPECT_FLOAT_EQ(body->Mass(), 2);
  EXPECT_EQ(body->Size(), (Vector3{1, 2, 1}));
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_FALSE(body->UseGravity());
}

TEST_F(WorldTemplateTypesTest, AMaterialThatCannotBeReadNamesItsPath) {
  // The file is valid JSON, but its colour is "red" where the readable material has "#FF0000". A
  // try block is used because the message is checked as well; FAIL returns from the test if
  // nothing was thrown.
  try {
    Build(R"({"components": [{"type": "MeshRenderer", "material": "Materials/Broken"}]})");
    FAIL() << "no error";
  } catch (const std::exception& error) {
    EXPECT_THAT(error.what(), HasSubstr("Materials/Broken"));
  }
  EXPECT_THROW(materials.Load("Materials/Missing"), ResourceError);
}

}  // namespace
}  // namespace engine
