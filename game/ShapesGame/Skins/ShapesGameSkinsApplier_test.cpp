/*
 * Checks the skin appliers against a real level built from its templates and, in most tests, the
 * packaged shop's skins. The fixture builds the level and a background holder, and each test makes
 * its own applier over the shared signal bus, shop and material store. Some tests call UpdateViews
 * directly, others apply an item in the shop and expect the applier to follow. The results are
 * read back from the renderers of the cubes, hint cubes and backgrounds.
 */
#include "game/ShapesGame/Skins/ShapesGameSkinsApplier.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "engine/objects/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderer.h"
#include "game/Shared/Views/LevelScreen/LevelBackground.h"
#include "game/Shared/Views/ShellViewTypes.h"
#include "game/Shared/testing/ShellDoubles.h"
#include "game/ShapesGame/Figures/Cube.h"
#include "game/ShapesGame/Figures/HintFigure.h"
#include "game/ShapesGame/testing/ShapesLevelFixture.h"
#include "game/Shop/Skins/LevelBackgroundSkinsApplier.h"
#include "game/Shop/testing/PackagedShop.h"

namespace Game::Shop {
namespace {

// The shapes level on screen, as the level view hands it over.
class BuiltShapesLevel final : public IShapesSkinTargets {
 public:
  // A null level gives nullopt, which the applier treats as no level on screen; an empty vector
  // would mean a level without pieces.
  std::optional<std::vector<Shapes::Figure*>> Figures() const override {
    if (level == nullptr) return std::nullopt;
    return level->Figures();
  }
  // Not owned: the fixture points it at the built figure, and a test sets it to null to take the
  // level away.
  Shapes::GatheredFigure* level = nullptr;
};

// GatheredFigure_0296 built with its real pieces, cubes and hint copies, dressed by the packaged shop's
// skins; the background lives under an inactive holder so that it needs no scene around it.
class ShapesSkinsTest : public ::testing::Test {
 protected:
  // The holder is switched off before the provider is added, so the provider never sits on an
  // active object. It is registered last, once its dependencies and root are in place, because the
  // background appliers reach it through backgroundHolder.
  ShapesSkinsTest() {
    RegisterShellViews(fixture.registry);
    level->level = &fixture.Build("GatheredFigure_0296");
    holder.SetActive(false);
    auto& background = holder.AddComponent<BackgroundProvider>();
    background.Inject(levels, fixture.templates);
    background.SetRoot(&holder.GetTransform());
    backgroundHolder->Registry(background);
  }

  // The settings are a parameter so that a test can use the packaged skins or its own small JSON.
  // Every applier made here starts with no warnings reported yet.
  ShapesGameSkinsApplier MakeApplier(std::shared_ptr<ShopShapesBlocksSettings> settings) {
    return ShapesGameSkinsApplier(shop.rig.signals, std::make_shared<ShapesBlocksSkinsProvider>(shop.rig.shop, settings),
                                  level, materials);
  }
  std::vector<Shapes::Cube*> Cubes() const {
    std::vector<Shapes::Cube*> cubes;
    for (Shapes::Figure* figure : level->level->Figures()) {
      for (Shapes::Cube* cube : figure->Cubes()) cubes.push_back(cube);
    }
    return cubes;
  }
  // The pieces' cubes and hint cubes all drawn with the material of their piece number in this skin.
  void ExpectDressedIn(const std::string& itemId) {
    // An ASSERT in this helper ends only the helper, not the test that called it.
    const ShapesBlocksSkin& skin = blocks->GetItem(itemId)->GetSkinData();
    for (Shapes::Figure* figure : level->level->Figures()) {
      ASSERT_NE(figure->GetHintFigure(), nullptr);
      for (Shapes::Cube* cube : figure->Cubes()) {
        // Loaded through the same store as the applier uses, so both sides can be compared as the
        // same shared material. at() throws for a piece number past the end, so this helper suits
        // only skins that cover every piece.
        const auto& expected = materials->Load(skin.Materials.at(static_cast<std::size_t>(cube->Id())));
        EXPECT_EQ(cube->CubeRenderer()->SharedMaterial(), expected) << itemId << " piece " << cube->Id();
        // A material look shows the mesh object, hides the sprite object and keeps the outline on;
        // a sprite look is the reverse of all three.
        EXPECT_TRUE(cube->CubeRenderer()->GetGameObject().ActiveSelf());
        EXPECT_FALSE(cube->SpriteRendererOf()->GetGameObject().ActiveSelf());
        EXPECT_TRUE(cube->IsOutlineEnabled());
        for (Shapes::HintCube* hint : figure->GetHintFigure()->Cubes()) {
          EXPECT_EQ(hint->CubeRenderer()->SharedMaterial(), expected) << itemId << " hint of " << cube->Id();
        }
      }
    }
  }
  // Takes the last child, so that a newly added background is picked even if the one it replaces
  // is still in the list.
  const engine::Transform* BackgroundChild() const {
    const auto& children = holder.GetTransform().Children();
    return children.empty() ? nullptr : children.back();
  }
  // Stands first because members are built in the order of declaration, and the materials and
  // block settings below are taken from its container and resources.
  Shapes::testing::ShapesLevelFixture fixture{
      Shapes::testing::ShapesLevelFixture::ShippedLevels(engine::ResourceStore(engine::ResourceStore::PackagedRoot()))};
  testing::PackagedShop shop;
  std::shared_ptr<engine::MaterialStore> materials = fixture.container.Resolve<engine::MaterialStore>();
  std::shared_ptr<ShopShapesBlocksSettings> blocks = testing::PackagedSkinSettings<ShopShapesBlocksSettings>(fixture.resources);
  std::shared_ptr<BuiltShapesLevel> level = std::make_shared<BuiltShapesLevel>();
  std::shared_ptr<Game::testing::TestLevelProvider> levels = std::make_shared<Game::testing::TestLevelProvider>();
  std::shared_ptr<Corvath::Core::Provider<BackgroundProvider>> backgroundHolder =
      std::make_shared<Corvath::Core::Provider<BackgroundProvider>>();
  engine::GameObject& holder = engine::GameObject::Create("Background");
};

TEST_F(ShapesSkinsTest, EveryCubeAndItsHintCopyTakeTheMaterialOfTheirPieceNumber) {
  // Without cubes the loops in ExpectDressedIn would check nothing and the test would pass.
  ASSERT_GE(Cubes().size(), 2U);
  ShapesGameSkinsApplier applier = MakeApplier(blocks);
  applier.UpdateViews();
  ExpectDressedIn("ShapesBlocks_Classic");
}

// Applying a block skin from a shop opened over the level re-skins it at once; a background changes
// only the background.
TEST_F(ShapesSkinsTest, ApplyingASkinReskinsAtOnceAndABackgroundTouchesOnlyTheBackground) {
  ShapesGameSkinsApplier blocksApplier = MakeApplier(blocks);
  LevelBackgroundSkinsApplier backgroundApplier(
      shop.rig.signals,
      std::make_shared<LevelBackgroundSkinsProvider>(shop.rig.shop, testing::PackagedSkinSettings<ShopBackgroundsSettings>(fixture.resources)),
      backgroundHolder);
  // Both appliers listen on the same bus from here on, so each ApplyItem below could reach either
  // of them. The checks show that only the one for the applied group changes its views.
  blocksApplier.Initialize();
  backgroundApplier.Initialize();
  blocksApplier.UpdateViews();
  backgroundApplier.UpdateViews();
  ASSERT_NE(BackgroundChild(), nullptr);
  EXPECT_EQ(BackgroundChild()->GetGameObject().Name(), "LevelBackgroundCalm");

  // No UpdateViews and no frame come between this and the check, which is what proves the change
  // happens at once.
  shop.rig.shop->ApplyItem("ShapesBlocks_Wood", ShopGroup::ShapesBlocks);
  ExpectDressedIn("ShapesBlocks_Wood");
  EXPECT_EQ(BackgroundChild()->GetGameObject().Name(), "LevelBackgroundCalm");

  shop.rig.shop->ApplyItem("Backgrounds_Dusk", ShopGroup::Backgrounds);
  // Runs a frame before the children are counted, so that the replaced background is gone and only
  // the new one is left.
  fixture.engine.Frame();
  ExpectDressedIn("ShapesBlocks_Wood");
  ASSERT_EQ(holder.GetTransform().Children().size(), 1U);
  EXPECT_EQ(BackgroundChild()->GetGameObject().Name(), "LevelBackgroundDusk");
}

TEST_F(ShapesSkinsTest, TheBoardPanelShowsUnderTheShapesModeOnly) {
  LevelBackgroundSkinsApplier applier(
      shop.rig.signals,
      std::make_shared<LevelBackgroundSkinsProvider>(shop.rig.shop, testing::PackagedSkinSettings<ShopBackgroundsSettings>(fixture.resources)),
      backgroundHolder);
  // The mode is set directly on the test provider, with no signal fired, so UpdateViews has to be
  // called by hand for each case.
  for (const auto& [mode, shown] : {std::pair{GameMode::Mordane, true}, std::pair{GameMode::Sort, false}}) {
    levels->mode = mode;
    applier.UpdateViews();
    fixture.engine.Frame();
    // Looked up again for each mode, since the update may have put another background in place.
    const auto* background = BackgroundChild()->GetGameObject().GetComponent<LevelBackground>();
    ASSERT_NE(background, nullptr);
    ASSERT_NE(background->ShapesGameField(), nullptr);
    EXPECT_EQ(background->ShapesGameField()->ActiveSelf(), shown) << static_cast<int>(mode);
  }
}

// Sprites draw after meshes of the same order, so a backdrop sprite lying under the board in the world
// would still paint over the board cells: every background draws before anything of the level.
TEST_F(ShapesSkinsTest, EveryBackgroundDrawsBehindTheLevel) {
  LevelBackgroundSkinsApplier applier(
      shop.rig.signals,
      std::make_shared<LevelBackgroundSkinsProvider>(shop.rig.shop, testing::PackagedSkinSettings<ShopBackgroundsSettings>(fixture.resources)),
      backgroundHolder);
  applier.Initialize();
  engine::GameObject& eye = engine::GameObject::Create("Camera");
  // The camera stands 20 units up and is pitched 90 degrees to look down on the board, since the
  // drawing order is worked out for a given camera.
  eye.GetTransform().SetPosition({0, 20, 0});
  eye.GetTransform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
  const engine::Camera& camera = eye.AddComponent<engine::Camera>();
  // Collected once, because changing the background leaves the level's renderers as they are.
  const std::vector<engine::Renderer*> levelRenderers = engine::Renderer::InSubtree(level->level->GetGameObject());
  ASSERT_FALSE(levelRenderers.empty());
  for (const char* item : {"Backgrounds_Calm", "Backgrounds_Dusk"}) {
    shop.rig.shop->ApplyItem(item, ShopGroup::Backgrounds);
    applier.UpdateViews();
    fixture.engine.Frame();
    // The holder is inactive (no scene around it): take its renderers as they will be once shown.
    const std::vector<engine::Renderer*> background =
        BackgroundChild()->GetGameObject().GetComponentsInChildren<engine::Renderer>(true);
    ASSERT_FALSE(background.empty()) << item;
    std::vector<engine::Renderer*> drawn = background;
    drawn.insert(drawn.end(), levelRenderers.begin(), levelRenderers.end());
    engine::Renderer::SortForDrawing(drawn, camera);
    // With three background renderers, the first three in drawing order must be those three. The
    // set ignores their order among themselves, and since the counts are equal no level renderer
    // can be among them.
    const std::set<engine::Renderer*> first(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(background.size()));
    for (engine::Renderer* renderer : background) EXPECT_TRUE(first.contains(renderer)) << item;
  }
}

TEST_F(ShapesSkinsTest, ASkinWithoutMaterialsDrawsSpritesAndAPieceBeyondItsArraysKeepsItsLookWithOneWarning) {
  // The id is written in lower case, unlike "ShapesBlocks_Classic" elsewhere, and the test passes
  // only if the skin is found all the same. Its two sprites cover pieces 0 and 1 and nothing
  // above.
  auto sprites = std::make_shared<ShopShapesBlocksSettings>(Corvath::Configs::ReadJson<ShopShapesBlocksSettings>(
      nlohmann::json::parse(R"({"Items": [{"Id": "shapesblocks_classic", "skin": {"Sprites": ["zero", "one"]}}]})")));
  ShapesGameSkinsApplier applier = MakeApplier(sprites);
  engine::testing::LogCapture warnings(engine::LogLevel::Warning);
  // Updated twice on purpose: the second pass meets the same missing looks and must add no new
  // warnings.
  applier.UpdateViews();
  applier.UpdateViews();
  int beyond = 0;
  for (Shapes::Cube* cube : Cubes()) {
    if (cube->Id() < 2) {
      EXPECT_EQ(cube->SpriteRendererOf()->Sprite(), cube->Id() == 0 ? "zero" : "one");
      EXPECT_TRUE(cube->SpriteRendererOf()->GetGameObject().ActiveSelf());
      EXPECT_FALSE(cube->CubeRenderer()->GetGameObject().ActiveSelf());
      EXPECT_FALSE(cube->IsOutlineEnabled());
    } else {
      ++beyond;
      EXPECT_TRUE(cube->CubeRenderer()->GetGameObject().ActiveSelf()) << cube->Id();
    }
  }
  // Makes sure the level really has a piece numbered 2 or higher, or the warning check below would
  // compare zero with zero.
  ASSERT_GT(beyond, 0);
  // The set counts distinct piece numbers. A piece of four cubes is met eight times over the two
  // updates, yet counts once.
  std::set<int> ids;
  for (Shapes::Cube* cube : Cubes()) {
    if (cube->Id() >= 2) ids.insert(cube->Id());
  }
  EXPECT_EQ(warnings.Lines().size(), ids.size());  // once per piece number, not per cube or update
}

TEST_F(ShapesSkinsTest, WithoutACurrentSkinOrALevelNothingChanges) {
  // The only item here is not the one the shop has in use, so the provider finds no current skin
  // and the applier leaves early.
  auto other = std::make_shared<ShopShapesBlocksSettings>(Corvath::Configs::ReadJson<ShopShapesBlocksSettings>(
      nlohmann::json::parse(R"({"Items": [{"Id": "Elsewhere", "skin": {"Sprites": ["zero"]}}]})")));
  ShapesGameSkinsApplier applier = MakeApplier(other);
  Shapes::Cube* cube = Cubes().front();
  const auto before = cube->CubeRenderer()->SharedMaterial();
  engine::testing::LogCapture warnings(engine::LogLevel::Warning);
  applier.UpdateViews();
  applier.UpdateViews();
  EXPECT_EQ(cube->CubeRenderer()->SharedMaterial(), before);
  EXPECT_TRUE(cube->CubeRenderer()->GetGameObject().ActiveSelf());
  EXPECT_EQ(warnings.Lines().size(), 1U);

  level->level = nullptr;  // nothing on screen: nothing to do, nothing to warn about
  // A new applier has reported nothing yet, so the unchanged count below shows real silence and
  // not a repeated warning being held back.
  ShapesGameSkinsApplier packaged = MakeApplier(blocks);
  packaged.UpdateViews();
  EXPECT_EQ(cube->CubeRenderer()->SharedMaterial(), before);
  EXPECT_EQ(warnings.Lines().size(), 1U);
}

}  // namespace
}  // namespace Game::Shop
