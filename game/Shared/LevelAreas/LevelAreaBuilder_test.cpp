/*
 * Runs LevelAreaBuilder against a real resource store on a temporary folder and a real
 * LevelConfigProvider. The fixture writes one area template and lists three levels, and the tests
 * change or read those shared configs directly. One test covers the normal path and the single
 * load per area, the other the two ways a build can fail.
 */
#include "game/Shared/LevelAreas/LevelAreaBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/io/testing/TempDir.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/Shared/LevelConfigProvider.h"

namespace Game {
namespace {

std::shared_ptr<LevelConfig> Record(std::string levelId, std::string areaId) {
  auto config = std::make_shared<LevelConfig>();
  config->LevelId = std::move(levelId);
  config->AreaId = std::move(areaId);
  return config;
}

// The resource store indexes its folder when it is made, so the files come first.
struct AreaFiles {
  AreaFiles() { folder.Write("Levels/Generated/Mordane/MordaneArea_A.json", R"({"name": "MordaneArea_A"})"); }
  engine::testing::TempDir folder;
};

// Two shapes levels (the first a tutorial) on one area, and a sort level whose area has no template.
class LevelAreaBuilderTest : public ::testing::Test {
 protected:
  // The builder and its provider already hold configs_ when this body runs. They share the object,
  // so the orders and records filled in here still reach them.
  LevelAreaBuilderTest() {
    configs_->LevelsOrder.Mordane = ModeLevelsOrder{};
    configs_->LevelsOrder.Mordane->TutorialLevelsOrder = {"Mordane_0001"};
    configs_->LevelsOrder.Mordane->MainLevelsOrder = {"Mordane_0002"};
    configs_->LevelsOrder.Vantrel = ModeLevelsOrder{};
    configs_->LevelsOrder.Vantrel->MainLevelsOrder = {"Sort_0001"};
    configs_->LevelConfigs = {Record("Mordane_0001", "MordaneArea_A"), Record("Mordane_0002", "MordaneArea_A"),
                              Record("Sort_0001", "SortArea_Missing")};
  }

  // Members are made in the order they are declared, so the template file exists before resources_
  // indexes the folder, and the stores exist before builder_ takes them.
  AreaFiles files_;
  engine::ResourceStore resources_{files_.folder.Path()};
  engine::ComponentRegistry components_;
  engine::TemplateStore templates_{resources_, components_};
  std::shared_ptr<LevelBasedConfigs> configs_ = std::make_shared<LevelBasedConfigs>();
  LevelAreaBuilder builder_{configs_, std::make_shared<LevelConfigProvider>(configs_), templates_};
};

TEST_F(LevelAreaBuilderTest, BuildsFromTheOrderTheRecordAndTheModesAreaFolderLoadingEachAreaOnce) {
  const std::shared_ptr<Level> first = builder_.BuildLevel(1, GameMode::Mordane);
  EXPECT_EQ(first->LevelNumber(), 1);
  EXPECT_EQ(first->Config()->LevelId, "Mordane_0001");
  EXPECT_TRUE(first->Config()->IsTutorial);
  EXPECT_EQ(first->Area().Path, "Levels/Generated/Mordane/MordaneArea_A");

  // Number 2 lies past the single tutorial level, so it falls on the first main level,
  // Mordane_0002, whose flag is off.
  const std::shared_ptr<Level> second = builder_.BuildLevel(2, GameMode::Mordane);
  builder_.BuildLevel(2, GameMode::Mordane);
  EXPECT_FALSE(second->Config()->IsTutorial);
  EXPECT_EQ(second->Area().Path, first->Area().Path);
  // Three builds, of levels 1, 2 and 2, name the same area id, so only the first loads a template.
  EXPECT_EQ(templates_.LoadedCount(), 1u);
}

TEST_F(LevelAreaBuilderTest, AnAreaWithoutATemplateOrALevelWithoutARecordIsAnArgumentError) {
  try {
    builder_.BuildLevel(1, GameMode::Sort);
    FAIL() << "built a level without its area";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Area with id SortArea_Missing in Sort wasn't found");
  }
  // Dropping the last record, Sort_0001, makes the build fail at the record lookup, before the
  // area is looked for.
  configs_->LevelConfigs.pop_back();
  EXPECT_THROW(builder_.BuildLevel(1, GameMode::Sort), std::invalid_argument);
}

}  // namespace
}  // namespace Game
