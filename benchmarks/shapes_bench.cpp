// Building the largest shipped shapes level from its record, and one drop search of its largest piece over
// its whole board: through the engine's physics, and in the plain rules with a set of cells.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "game/ShapesGame/Figures/Cube.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Rules/FigureGrid.h"
#include "game/ShapesGame/Rules/SnapRules.h"
#include "game/ShapesGame/testing/ShapesLevelFixture.h"
#include "engine/tweens/Tweens.h"
#include "engine/world/Camera.h"
#include "game/ShapesGame/Input/FigureMovement.h"
#include "game/ShapesGame/Input/FigureSelector.h"
#include "game/ShapesGame/Tray/FiguresPlacer.h"
#include "game/ShapesGame/testing/ShapesPlayFixture.h"

namespace {

using Game::Shapes::Figure;
using Game::Shapes::FigureGrid;
using Game::Shapes::FigureSnapState;
using Game::Shapes::GatheredFigureConfig;
using Game::Shapes::Point3;
using Game::Shapes::testing::ShapesLevelFixture;

constexpr const char* kLargest = "GatheredFigure_0296";  // 8 x 8, 10 pieces, 52 cubes

std::vector<GatheredFigureConfig> ShippedLevels() {
  const engine::ResourceStore store(engine::ResourceStore::PackagedRoot());
  return ShapesLevelFixture::ShippedLevels(store);
}

// Only the build is timed. Clearing happens with the timer paused, so each build starts from a
// cleared fixture.
void BM_BuildLargestShippedLevel(benchmark::State& state) {
  ShapesLevelFixture fixture(ShippedLevels());
  for (auto _ : state) {
    benchmark::DoNotOptimize(&fixture.Build(kLargest));
    state.PauseTiming();
    fixture.Clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildLargestShippedLevel)->Unit(benchmark::kMicrosecond);

// A lattice half a unit apart that reaches over the whole 8 x 8 board from its centre.
constexpr float kSpacing = 0.5f;
// Both hole searches below take their spacing and count from these two constants, which keeps the
// physics and the plain variant on the same lattice and their times comparable.
constexpr int kCount = 33;

// Builds the largest level in the fixture and lifts its piece with the most cubes. The piece
// belongs to that level, so the reference must not be used after the fixture is cleared or
// destroyed.
Figure& LargestPieceLifted(ShapesLevelFixture& fixture) {
  const std::vector<Figure*> figures = fixture.Build(kLargest).Figures();
  // Of pieces with equally many cubes the first wins, so both searches get the same one. The level
  // must have at least one piece, as the result is dereferenced at once.
  Figure* largest = *std::max_element(figures.begin(), figures.end(),
                                      [](const Figure* a, const Figure* b) { return a->Cubes().size() < b->Cubes().size(); });
  // Raised to height 3 and shifted by 0.2 and 0.1, which are not multiples of the 0.5 spacing, so
  // the piece does not start exactly on a lattice step from the board's centre.
  largest->GetTransform().SetPosition({0.2f, 3, 0.1f});
  return *largest;
}

void BM_CanBePutInHoleThroughPhysics(benchmark::State& state) {
  ShapesLevelFixture fixture(ShippedLevels());
  // Rebound before the level is built, so that whatever resolves the snap settings from then on
  // gets the benchmark's lattice.
  fixture.container.Rebind<Game::Shapes::MordaneFigureSnapSettings>().FromInstance(
      std::make_shared<Game::Shapes::MordaneFigureSnapSettings>(Game::Shapes::MordaneFigureSnapSettings{kSpacing, kCount}));
  Figure& piece = LargestPieceLifted(fixture);
  const std::uint32_t grid = fixture.Layers().gridLayer;
  FigureSnapState chosen;
  for (auto _ : state) benchmark::DoNotOptimize(piece.CanBePutInHole(grid, chosen));
  state.counters["cubes"] = static_cast<double>(piece.Cubes().size());
}
BENCHMARK(BM_CanBePutInHoleThroughPhysics)->Unit(benchmark::kMicrosecond);

// The board's cells as a set: a point lies over the cell whose square holds it.
class BoardCells final : public Game::Shapes::ICellBelow {
 public:
  // The grid is built from the member copy, not from the record, which relies on matrix_ being
  // declared before grid_.
  explicit BoardCells(const GatheredFigureConfig& record) : matrix_(record.FigureMatrix), grid_(matrix_) {}
  bool HasCellBelow(Point3 p) const override {
    // The board is centred on the origin. On a board 8 wide, x = 0.2 gives floor(4.2) = column 4.
    // Flooring matters left of the edge: x = -4.3 gives -1 and is rejected, where a plain cast of
    // -0.3 would give column 0.
    const int column = static_cast<int>(std::floor(p.x + static_cast<float>(grid_.Width()) / 2));
    // Rows count downwards while z grows upwards, hence the subtraction: with 8 rows, z = 0.1
    // gives floor(3.9) = row 3, and z = -4 gives 8, just off the board. Height p.y plays no part.
    const int row = static_cast<int>(std::floor(static_cast<float>(grid_.Height()) / 2 - p.z));
    // The bounds come first, so At is asked only for cells inside the grid. A negative entry there
    // means no cell.
    return column >= 0 && row >= 0 && column < grid_.Width() && row < grid_.Height() && grid_.At(column, row) >= 0;
  }

 private:
  std::vector<std::vector<int>> matrix_;
  FigureGrid grid_;
};

void BM_CanBePutInHolePlain(benchmark::State& state) {
  const auto levels = ShippedLevels();
  // The iterator points into levels, which is const and lives to the end of the function, so it
  // stays valid after the fixture is made.
  const auto record = std::find_if(levels.begin(), levels.end(), [](const auto& l) { return l.GatheredFigureId == kLargest; });
  ShapesLevelFixture fixture(levels);
  // The placement is taken once, from the same lifted piece as in the physics variant, so the loop
  // times the lattice search alone.
  const Game::Shapes::FigurePlacement placement = LargestPieceLifted(fixture).Placement();
  const BoardCells cells(*record);
  const Game::Shapes::SnapLattice lattice(kSpacing, kCount);
  for (auto _ : state) benchmark::DoNotOptimize(lattice.ChooseCandidate(placement, cells));
}
BENCHMARK(BM_CanBePutInHolePlain)->Unit(benchmark::kMicrosecond);

// One frame of dragging the last piece of the largest level over its otherwise full board (the move, its
// hologram search through the engine's physics, the frame), and the tray re-layout a pick causes.
class FullBoard {
 public:
  // Puts every piece but the last in its place, nine of the ten, which leaves one hole for the
  // dragged piece. Each is dropped first and then marked PutInHole.
  FullBoard() : fixture(ShippedLevels()) {
    Game::Shapes::MordaneLevel& level = fixture.StartLevel(kLargest);
    const std::vector<Figure*> pieces = level.Figures();
    last = pieces.back();
    for (Figure* piece : pieces) {
      if (piece == last) continue;
      fixture.DropInPlace(*piece);
      piece->SetFigureState(Game::Shapes::FigureState::PutInHole);
    }
    selector = fixture.Resolve<Game::Shapes::FigureSelector>();
    movement = fixture.Resolve<Game::Shapes::FigureMovement>();
    camera = engine::Camera::Main();
  }

  // First member, so it is built before the others and destroyed after them; last points at a
  // piece of the level it started.
  Game::Shapes::testing::ShapesPlayFixture fixture;
  Figure* last = nullptr;
  std::shared_ptr<Game::Shapes::FigureSelector> selector;
  std::shared_ptr<Game::Shapes::FigureMovement> movement;
  engine::Camera* camera = nullptr;
};

void BM_DragFrameOverFullBoard(benchmark::State& state) {
  FullBoard board;
  board.selector->SelectFigure(*board.last, board.last->GetTransform().Position(),
                               engine::Tweens::Value(0.0f, 1.0f, 0.1f, [](float) {}));
  // Lets the 0.1 second tween handed to the selection, and the frames after it, pass before
  // anything is measured.
  board.fixture.app.Engine().Seconds(0.5);
  const engine::Vector2 from{480, 700};
  const engine::Vector2 to{600, 760};
  bool forth = true;
  for (auto _ : state) {
    // The pointer alternates between two points 120 and 60 pixels apart, so each frame has a real
    // move to handle, and the piece does not wander off however many iterations run.
    const engine::Vector2 at = forth ? to : from;
    board.movement->MoveFigure(VelloricGames::Input::DragInfo(from, from, at), *board.camera);
    board.fixture.app.Engine().Frame();
    forth = !forth;
  }
  state.counters["cubes"] = static_cast<double>(board.last->Cubes().size());
}
BENCHMARK(BM_DragFrameOverFullBoard)->Unit(benchmark::kMillisecond);

void BM_TrayRelayoutOnPick(benchmark::State& state) {
  Game::Shapes::testing::ShapesPlayFixture fixture(ShippedLevels());
  Game::Shapes::MordaneLevel& level = fixture.StartLevel(kLargest);
  auto placer = fixture.Resolve<Game::Shapes::FiguresPlacer>();
  // A copy, so taking the picked piece out leaves the level's own list alone.
  std::vector<Figure*> left = level.Figures();
  left.pop_back();  // the picked piece keeps its place in the hand
  // No frame runs between the calls, so this times the re-layout call itself and no animation
  // after it. Every call gets the same nine pieces.
  for (auto _ : state) placer->SetFiguresInRows(left);
  state.counters["pieces"] = static_cast<double>(left.size());
}
BENCHMARK(BM_TrayRelayoutOnPick)->Unit(benchmark::kMicrosecond);

}  // namespace
