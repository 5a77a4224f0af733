/*
 * Checks the count and order of the skin update with recording appliers, then runs the real
 * background, shapes and sort appliers with no level to dress. The second test gives them packaged
 * settings but empty level sources, and reads the log and the number of loaded materials to see
 * that nothing happened.
 */
#include "game/Shop/Flow/UpdateLevelSkinsCommand.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "engine/resources/ResourceStore.h"
#include "game/ShapesGame/Skins/ShapesGameSkinsApplier.h"
#include "game/Shop/Skins/LevelBackgroundSkinsApplier.h"
#include "game/Shop/Skins/SortGameSkinsApplier.h"
#include "game/Shop/testing/PackagedShop.h"

namespace Game::Shop {
namespace {

// Appliers share the caller's list by reference, so their numbers show the order of the calls. The
// list has to outlive them.
struct RecordingApplier final : IGameSkinsApplier {
  RecordingApplier(std::vector<int>& calls, int number) : calls(calls), number(number) {}
  void UpdateViews() override { calls.push_back(number); }
  std::vector<int>& calls;
  int number;
};

// No value means that there is no sort level at all, unlike a level with an empty list of bottles.
struct NoSortLevel final : ISortSkinTargets {
  std::optional<std::vector<SkinnedBottle>> Bottles() const override { return std::nullopt; }
};

void Execute(UpdateLevelSkinsCommand& command) {
  auto done = command.Execute();
  done.Result();
}

TEST(UpdateLevelSkinsCommandTest, LogsTheNumberOfAppliersAndRunsThemInBindingOrder) {
  std::vector<int> calls;
  UpdateLevelSkinsCommand command;
  command.Inject({std::make_shared<RecordingApplier>(calls, 1), std::make_shared<RecordingApplier>(calls, 2)});
  // Captures from Info up, the level at which the command logs its count.
  engine::testing::LogCapture log(engine::LogLevel::Info);
  Execute(command);
  EXPECT_THAT(log.Lines(), ::testing::Contains("Update skins 2"));
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

// On the home screen: no shapes level area, no background holder, no sort level.
TEST(UpdateLevelSkinsCommandTest, WithNoLevelOnScreenTheThreeAppliersChangeNothing) {
  testing::PackagedShop shop;
  const engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
  // Shared by the shapes and sort appliers, so one count covers the materials of both.
  auto materials = std::make_shared<engine::MaterialStore>(resources);
  using testing::PackagedSkinSettings;
  const auto& items = shop.rig.shop;
  auto shapes = std::make_shared<ShapesGameSkinsApplier>(
      shop.rig.signals, std::make_shared<ShapesBlocksSkinsProvider>(items, PackagedSkinSettings<ShopShapesBlocksSettings>(resources)),
      std::make_shared<LevelAreaShapesSkinTargets>(std::make_shared<Corvath::Core::Provider<LevelAreaParent>>()),
      materials);
  auto background = std::make_shared<LevelBackgroundSkinsApplier>(
      shop.rig.signals, std::make_shared<LevelBackgroundSkinsProvider>(items, PackagedSkinSettings<ShopBackgroundsSettings>(resources)),
      std::make_shared<Corvath::Core::Provider<BackgroundProvider>>());
  auto sort = std::make_shared<SortGameSkinsApplier>(
      shop.rig.signals, std::make_shared<SortCubesSkinsProvider>(items, PackagedSkinSettings<ShopSortCubesSettings>(resources)),
      std::make_shared<SortBottleSkinProvider>(items, PackagedSkinSettings<ShopSortBottlesSettings>(resources)),
      std::make_shared<SortBottleCapSkinProvider>(items, PackagedSkinSettings<ShopSortBottleCapsSettings>(resources)),
      std::make_shared<NoSortLevel>(), materials);
  UpdateLevelSkinsCommand command;
  command.Inject({background, shapes, sort});
  // Starts after the appliers are built, so only lines logged during the run are compared.
  engine::testing::LogCapture log(engine::LogLevel::Info);
  Execute(command);
  // Compares the whole log, so an extra line from an applier that finds no level would fail the
  // test.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Update skins 3"}));
  EXPECT_EQ(materials->LoadedCount(), 0U);
}

}  // namespace
}  // namespace Game::Shop
