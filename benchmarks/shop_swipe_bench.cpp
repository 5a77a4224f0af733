// One frame of the running game while the shop window's cube page glides from one page to the other, as a
// swipe leaves it: the page snapper's tween, the scroll and its clipping, the page indicators and the drawn
// cells. The shipped cubes fit one page, so an overlay adds five cube items to the shipped shop.

#include <benchmark/benchmark.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "benchmarks/HeadlessGame.h"
#include "engine/io/testing/TempDir.h"
#include "engine/resources/ResourceStore.h"
#include "game/Shop/Logic/ShopSignals.h"
#include "game/Shop/Views/ShopWindow.h"

namespace {

using nlohmann::json;

// The shipped shop with five more cube items: two pages of cubes.
void WriteTwoCubePages(const std::filesystem::path& overlay) {
  const engine::ResourceStore packaged(engine::ResourceStore::PackagedRoot());
  json shop = json::parse(packaged.LoadText("Configs/shop"));
  json items = json::parse(packaged.LoadText("Configs/shop_items"));
  for (int i = 1; i <= 5; ++i) {
    const std::string id = "SortCubes_Bench" + std::to_string(i);
    items["Items"].push_back({{"Id", id},
                              {"IsDefault", false},
                              {"OpenToBuyData", {{"OpenToBuyCondition", "Sort"}, {"TargetValue", i}}},
                              {"PurchaseData", {{"PurchaseType", "Coins"}, {"Price", 100 * i}}}});
    for (json& group : shop["ShopGroups"]) {
      if (group["ShopGroup"] == "SortCubes") group["Items"].push_back(id);
    }
  }
  std::filesystem::create_directories(overlay / "Configs");
  std::ofstream(overlay / "Configs" / "shop.json") << shop.dump();
  std::ofstream(overlay / "Configs" / "shop_items.json") << items.dump();
}

void BM_ShopPageSwipeFrame(benchmark::State& state) {
  engine::testing::TempDir overlay;
  WriteTwoCubePages(overlay.Path());
  bench::HeadlessGame game(overlay.Path().string());
  game.Signals().Fire(Game::Shop::OpenShopWindow{Game::Shop::OpenShopButtonPlacement::CoinsPanelLevel});
  Game::Shop::ShopWindow* window = nullptr;
  game.StepUntil([&] {
    window = game.Container().Resolve<Corvath::Ui::UiBuilder>()->FindWindow<Game::Shop::ShopWindow>();
    return window != nullptr && !window->GroupViews().empty();
  });
  if (window == nullptr) {
    state.SkipWithError("the shop window did not open");
    return;
  }
  Corvath::Ui::PageSnapper* snapper = window->GroupViews().front()->Parts().snapper;
  if (snapper == nullptr || snapper->PageCount() < 2) {
    state.SkipWithError("the cubes do not fill two pages");
    return;
  }
  for (int i = 0; i < 60; ++i) game.Step();  // the opening and the cells' scale-in are over
  for (auto _ : state) {
    if (!snapper->IsSnapping()) snapper->GoToPage(1 - snapper->CurrentPage());
    game.Step();
  }
}
BENCHMARK(BM_ShopPageSwipeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
