// The level skins update over the two largest levels the skins are tested on: GatheredFigure_0296 with
// its real pieces, cubes and hint copies (block materials), and SortLevel_0451 over view stand-ins (cube
// sprites, frames and caps), each applier behind the command as the level start runs it.

#include <benchmark/benchmark.h>

#include "game/ShapesGame/Skins/ShapesGameSkinsApplier.h"
#include "game/ShapesGame/testing/ShapesLevelFixture.h"
#include "game/Shop/Flow/UpdateLevelSkinsCommand.h"
#include "game/Shop/Skins/SortGameSkinsApplier.h"
#include "game/Shop/testing/PackagedShop.h"
#include "game/Shop/testing/SortSkinDoubles.h"

namespace {

using namespace Game::Shop;
using Game::Shop::testing::PackagedSkinSettings;

// Passes the applier's question straight on to a level that is already built, so the applier works
// on real figures. The optional is always filled here, because the adapter cannot exist without a
// level.
class BuiltShapesLevel final : public IShapesSkinTargets {
 public:
  explicit BuiltShapesLevel(Game::Shapes::GatheredFigure& level) : level_(level) {}
  std::optional<std::vector<Game::Shapes::Figure*>> Figures() const override { return level_.Figures(); }

 private:
  // Only a reference, so whatever holds the level has to outlive this adapter.
  Game::Shapes::GatheredFigure& level_;
};

// Asks for the result straight after starting the command, with no engine frame run in between, so
// one iteration covers the update to its end and not just its start.
void Run(UpdateLevelSkinsCommand& command) {
  auto done = command.Execute();
  done.Result();
}

// Everything is built before the loop, so only the update is timed. Nothing changes the shop's
// choice between iterations: the first run meets the level as built, the later ones a level that
// already went through the same update.
void BM_UpdateLevelSkinsOnGatheredFigure0296(benchmark::State& state) {
  const engine::ResourceStore store(engine::ResourceStore::PackagedRoot());
  Game::Shapes::testing::ShapesLevelFixture fixture(Game::Shapes::testing::ShapesLevelFixture::ShippedLevels(store));
  testing::PackagedShop shop;
  auto level = std::make_shared<BuiltShapesLevel>(fixture.Build("GatheredFigure_0296"));
  UpdateLevelSkinsCommand command;
  command.Inject({std::make_shared<ShapesGameSkinsApplier>(
      shop.rig.signals,
      std::make_shared<ShapesBlocksSkinsProvider>(shop.rig.shop, PackagedSkinSettings<ShopShapesBlocksSettings>(store)),
      level, fixture.container.Resolve<engine::MaterialStore>())});
  for (auto _ : state) Run(command);
}
BENCHMARK(BM_UpdateLevelSkinsOnGatheredFigure0296)->Unit(benchmark::kMicrosecond);

void BM_UpdateLevelSkinsOnSortLevel0451(benchmark::State& state) {
  const engine::ResourceStore store(engine::ResourceStore::PackagedRoot());
  testing::PackagedShop shop;
  // The level has to be filled by Build before the first run, or the applier would have no board
  // to work on.
  auto level = std::make_shared<testing::TestSortLevel>();
  level->Build(testing::ShippedSortLevel(store, "SortLevel_0451"));
  UpdateLevelSkinsCommand command;
  // One applier covers cubes, bottles and caps through three providers, which share the shop but
  // read separate settings.
  command.Inject({std::make_shared<SortGameSkinsApplier>(
      shop.rig.signals,
      std::make_shared<SortCubesSkinsProvider>(shop.rig.shop, PackagedSkinSettings<ShopSortCubesSettings>(store)),
      std::make_shared<SortBottleSkinProvider>(shop.rig.shop, PackagedSkinSettings<ShopSortBottlesSettings>(store)),
      std::make_shared<SortBottleCapSkinProvider>(shop.rig.shop, PackagedSkinSettings<ShopSortBottleCapsSettings>(store)),
      level, std::make_shared<engine::MaterialStore>(store))});
  for (auto _ : state) Run(command);
}
BENCHMARK(BM_UpdateLevelSkinsOnSortLevel0451)->Unit(benchmark::kMicrosecond);

}  // namespace
