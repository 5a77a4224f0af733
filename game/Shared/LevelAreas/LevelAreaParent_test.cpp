/*
 * Exercises placing, replacing and removing a level's area under a LevelAreaParent in a test app
 * whose two templates are JSON held in memory. The fixture registers the component types, starts
 * the app, binds the provider and then creates the parent, so each test begins with a parent and
 * no area. A listener on LevelInstantiated gathers the areas reported, while AreasInScene counts
 * the parent's children, so tests can compare what was announced with what remains. Those counts
 * are read after a frame has run.
 */
#include "game/Shared/LevelAreas/LevelAreaParent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/Scripts/Context/Provider.h"
#include "framework/Scripts/Context/SceneInjection.h"
#include "framework/Scripts/Context/testing/TestApp.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"

namespace Game {
namespace {

// A mode's level root on the area template.
class TestRoot final : public engine::Component {};

class LevelAreaParentTest : public ::testing::Test {
 protected:
  LevelAreaParentTest()
      : app_({{"Levels/Area.json", R"({"name": "Area", "components": [{"type": "LevelArea"}, {"type": "TestRoot"}]})"},
              {"Levels/Bare.json", R"({"name": "Bare"})"}}) {
    app_.Services().Components.Register<LevelArea>("LevelArea");
    app_.Services().Components.Register<TestRoot>("TestRoot");
    app_.Start();
    // One provider object answers for the concrete type and both interfaces, so a parent
    // registered through one is found through another.
    app_.Container()
        .Bind<Corvath::Core::Provider<LevelAreaParent>, Corvath::Core::IProvider<LevelAreaParent>,
              Corvath::Core::IRegistry<LevelAreaParent>>()
        .To<Corvath::Core::Provider<LevelAreaParent>>()
        .AsSingle();
    parent_ = &Corvath::Core::AddInjectedComponent<LevelAreaParent>(engine::GameObject::Create("Parent"));
    parent_->LevelInstantiated().AddListener(
        [this](const std::shared_ptr<Level>&, LevelArea& area) { instantiated_.push_back(&area); });
  }

  static std::shared_ptr<Level> LevelOn(std::string path) {
    return std::make_shared<Level>(1, std::make_shared<LevelConfig>(), LevelAreaTemplate{std::move(path)});
  }
  std::size_t AreasInScene() const { return parent_->GetTransform().Children().size(); }

  Corvath::Core::testing::TestApp app_;
  LevelAreaParent* parent_ = nullptr;
  std::vector<LevelArea*> instantiated_;
};

TEST_F(LevelAreaParentTest, PlacingTwiceLeavesOneAreaAndReportsEachNewOne) {
  parent_->SetLevel(LevelOn("Levels/Area"));
  parent_->SetLevel(LevelOn("Levels/Area"));
  app_.Engine().Frame();
  // The first address is only compared, since its area has been replaced; the second is still in
  // place and may be dereferenced.
  ASSERT_EQ(instantiated_.size(), 2u);
  EXPECT_NE(instantiated_[0], instantiated_[1]);
  EXPECT_EQ(parent_->Area(), instantiated_[1]);
  EXPECT_EQ(AreasInScene(), 1u);

  // The mode's view provider finds its root on the area in place, and loses it with the area.
  auto view = app_.Container().Instantiate<LevelViewProvider<TestRoot>>();
  view->FindLevelView();
  EXPECT_EQ(view->Level(), instantiated_[1]->GetGameObject().GetComponent<TestRoot>());
  parent_->CleanUp();
  app_.Engine().Frame();
  EXPECT_EQ(view->Level(), nullptr);
}

TEST_F(LevelAreaParentTest, CleaningUpWithoutAnAreaOrTwiceDoesNothing) {
  parent_->CleanUp();
  parent_->SetLevel(LevelOn("Levels/Area"));
  // No frame runs between these two calls, so the second meets whatever the first has left within
  // the same frame.
  parent_->CleanUp();
  parent_->CleanUp();
  app_.Engine().Frame();
  EXPECT_EQ(parent_->Area(), nullptr);
  EXPECT_EQ(AreasInScene(), 0u);
}

TEST_F(LevelAreaParentTest, ATemplateWithoutItsAreaRootPlacesNothing) {
  // The Bare template exists but carries no LevelArea, so the throw comes from its content and not
  // from a failed lookup.
  EXPECT_THROW(parent_->SetLevel(LevelOn("Levels/Bare")), std::invalid_argument);
  app_.Engine().Frame();
  EXPECT_EQ(parent_->Area(), nullptr);
  EXPECT_EQ(AreasInScene(), 0u);
  EXPECT_TRUE(instantiated_.empty());
}

}  // namespace
}  // namespace Game
