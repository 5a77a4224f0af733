// The shop with its shipped content in the running game (headless): opening it from the home page to its first
// drawn frame (five tabs, twenty cells with their icons, the placeholders and the cubes' two pages), and one
// drawn frame of a swipe over the cubes' pages.

#include <benchmark/benchmark.h>

#include "benchmarks/HeadlessGame.h"
#include "engine/ui/ScrollRect.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shop/Logic/ShopSignals.h"
#include "game/Shop/Views/ShopGroupView.h"
#include "game/Shop/Views/ShopWindow.h"

namespace {

class ShopGame : public bench::HeadlessGame {
 public:
  Game::Shop::ShopWindow* Window() {
    return Container().Resolve<Corvath::Ui::UiBuilder>()->FindWindow<Game::Shop::ShopWindow>();
  }
  // Asked for as the home coin counter's button asks; the window builds its tabs and cells on its first frame.
  void Open() {
    Signals().Fire(Game::Shop::OpenShopWindow{Game::Shop::OpenShopButtonPlacement::CoinsPanelLevel});
    StepUntil([this] { return Window() != nullptr; });
  }
  void Close() {
    if (Game::Shop::ShopWindow* window = Window()) window->Close();
    StepUntil([this] { return Window() == nullptr; });
    for (int frame = 0; frame < 5; ++frame) Step();
  }
  int Cells() {
    int cells = 0;
    for (const Game::Shop::ShopGroupView* group : Window()->GroupViews()) {
      cells += static_cast<int>(group->ItemViews().size() + group->DummyItemViews().size());
    }
    return cells;
  }
};

// One game for both measures: a second host in the same process would share its application context.
ShopGame& TheGame() {
  static ShopGame game;
  return game;
}

// From the request to the first drawn frame of the open shop (against 16.7 ms for a frame).
void BM_OpenShopToFirstDrawnFrame(benchmark::State& state) {
  ShopGame& game = TheGame();
  int cells = 0;
  for (auto _ : state) {
    game.Open();
    game.Step();
    game.Render();
    state.PauseTiming();
    cells = game.Cells();
    game.Close();
    state.ResumeTiming();
  }
  state.counters["cells"] = cells;
}
BENCHMARK(BM_OpenShopToFirstDrawnFrame)->Unit(benchmark::kMillisecond);

// One drawn frame while the cubes' pages move under a finger, from one end to the other and back.
void BM_ShopPageSwipeFrame(benchmark::State& state) {
  ShopGame& game = TheGame();
  if (game.Window() == nullptr) {
    game.Open();
    for (int frame = 0; frame < 60; ++frame) game.Step();
  }
  engine::ScrollRect* pages = game.Window()->GroupViews().front()->Parts().pageScroll;
  if (pages == nullptr || game.Window()->GroupViews().front()->Pages().size() < 2) {
    state.SkipWithError("the cubes do not fill two pages");
    return;
  }
  float position = 0;
  float step = 0.05f;
  for (auto _ : state) {
    if (position + step > 1.0f || position + step < 0.0f) step = -step;
    position += step;
    pages->SetHorizontalNormalizedPosition(position);
    game.Step();
    game.Render();
  }
  state.counters["pages"] = static_cast<double>(game.Window()->GroupViews().front()->Pages().size());
}
BENCHMARK(BM_ShopPageSwipeFrame)->Unit(benchmark::kMillisecond);

}  // namespace
