/*
 * Builds a playable level from a record id. The record is looked up and checked first, then its
 * matrix becomes a FigureGrid that supplies the pieces and their points. Each piece is spawned,
 * placed and filled with cubes before the next one, and the board cells and hint copies follow
 * once all pieces are complete. Inject must have run before a build.
 */
#include "game/ShapesGame/Level/GatheredFigureSetup.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Figures/GatheredFigure.h"
#include "game/ShapesGame/Figures/MordaneScoreCounter.h"
#include "game/ShapesGame/Level/GridCubesGenerator.h"

namespace Game::Shapes {
namespace {

const engine::Logger kLog{"GatheredFigureSetup"};

}  // namespace

void GatheredFigureSetup::Inject(std::shared_ptr<CubeGenerator> cubeGenerator,
                                 std::shared_ptr<HintGenerator> hintGenerator, std::shared_ptr<MordaneConfigs> configs,
                                 std::shared_ptr<IMordaneFactory> factory,
                                 std::shared_ptr<GatheredFigureElementsContainer> elements,
                                 std::shared_ptr<engine::TemplateStore> templates,
                                 std::shared_ptr<engine::MaterialStore> materials) {
  cubeGenerator_ = std::move(cubeGenerator);
  hintGenerator_ = std::move(hintGenerator);
  configs_ = std::move(configs);
  factory_ = std::move(factory);
  elements_ = std::move(elements);
  templates_ = std::move(templates);
  materials_ = std::move(materials);
}

const GatheredFigureConfig* GatheredFigureSetup::LoadGatheredFigureJson(std::string_view gatheredFigureId) const {
  return configs_->FindMordaneLevel(gatheredFigureId);
}

// The reference points into the configs, so the level list must stay unchanged while it is in use.
// An unknown id and a refused record throw the same text; only the refused one is logged, with the
// spelling of the record.
const GatheredFigureConfig& GatheredFigureSetup::PlayableRecord(std::string_view gatheredFigureId) const {
  const GatheredFigureConfig* record = LoadGatheredFigureJson(gatheredFigureId);
  const std::string id(gatheredFigureId);
  if (record == nullptr) throw std::invalid_argument("Cannot find gathered figure " + id);
  if (auto problem = FigureGrid::Problem(record->FigureMatrix)) {
    kLog.Error("The level record " + record->GatheredFigureId + " is refused: " + *problem);
    throw std::invalid_argument("Cannot find gathered figure " + id);
  }
  return *record;
}

GatheredFigure& GatheredFigureSetup::InstantiateGatheredFigure(std::string_view gatheredFigureId,
                                                               engine::Transform* parent) {
  const GatheredFigureConfig& record = PlayableRecord(gatheredFigureId);
  engine::Log::Info(FigureGrid::LogForm(record.FigureMatrix));
  // The grid is built only from a matrix that has passed the check in PlayableRecord.
  const FigureGrid grid(record.FigureMatrix);

  engine::GameObject& object = factory_->SpawnBasicGatheredFigure(parent);
  object.SetName(record.GatheredFigureId);
  GatheredFigure* gatheredFigure = object.GetComponent<GatheredFigure>();
  // This component can be added when the template lacks it, because it takes no links from
  // template properties. A piece's Figure does, so BuildPiece throws instead.
  if (gatheredFigure == nullptr) gatheredFigure = &object.AddComponent<GatheredFigure>();
  gatheredFigure->SetOddFlags(grid.IsOddRowsNumber(), grid.IsOddColumnsNumber());

  // The inner call runs first, so the piece and its roots are in place before its cubes are made.
  for (const GridPiece& piece : grid.Pieces()) BuildCells(grid, piece, BuildPiece(grid, piece, *gatheredFigure));

  engine::GameObject& gridRoot = templates_->Instantiate(elements_->GridRoot, &object.GetTransform());
  GridCubesGenerator::GenerateGridCubes(*templates_, *gatheredFigure, gridRoot.GetTransform(), elements_->GridCube,
                                        elements_->GridYOffset);
  // The hints are copies of the pieces, so the cubes must exist by now. Initialize closes the
  // build, when pieces, board cells and hints are all under the object.
  hintGenerator_->AddHintFigures(*gatheredFigure);
  gatheredFigure->Initialize();
  return *gatheredFigure;
}

Figure& GatheredFigureSetup::BuildPiece(const FigureGrid& grid, const GridPiece& piece, GatheredFigure& gatheredFigure) {
  engine::GameObject& object = factory_->SpawnBasicFigure(&gatheredFigure.GetTransform());
  object.SetName("Figure_" + std::to_string(piece.number));
  Figure* figure = object.GetComponent<Figure>();
  if (figure == nullptr) throw std::invalid_argument("The piece template " + elements_->BasicFigure + " has no Figure");
  // f is where the piece stands and c is where its cube roots stand, both in board units. For a
  // piece on rows 1 and 2 of column 0 in a 3 by 3 grid, f is (-1, -0.5) and c is (-1, -1), so the
  // roots get the local offset (0, -0.5).
  const Point f = grid.PieceCentre(piece.boundary);
  const Point c = grid.CubesRootPoint(piece.boundary);
  object.GetTransform().SetLocalPosition({f.Width, 0, f.Height});
  for (engine::Transform* root : {figure->CubesRootTransform(), figure->HologramRootTransform()}) {
    // Subtracting f is needed because the roots are children of the piece. The template's own
    // height of each root is kept, so a raised hologram root stays raised.
    if (root != nullptr) root->SetLocalPosition({c.Width - f.Width, root->LocalPosition().y, c.Height - f.Height});
  }
  return *figure;
}

// The cubes are placed relative to c, the same point BuildPiece moved the roots to; a different
// point here would shift the whole piece off its cells.
void GatheredFigureSetup::BuildCells(const FigureGrid& grid, const GridPiece& piece, Figure& figure) {
  const Point c = grid.CubesRootPoint(piece.boundary);
  // Loaded once per piece and given to all its hologram cubes.
  const std::shared_ptr<engine::Material>& hologram = materials_->Load(elements_->HologramMaterial);
  // Columns outer, rows inner, as the cubes are listed in their piece.
  for (int x = 0; x < grid.Width(); ++x) {
    for (int y = 0; y < grid.Height(); ++y) {
      // Skips empty cells and the cells of other pieces.
      if (grid.At(x, y) != piece.number) continue;
      const Point p = grid.CellPoint(x, y);
      cubeGenerator_->GenerateFigureCube(p, piece.number, figure, c);
      cubeGenerator_->GenerateHologramCube(p, elements_->HologramCube, hologram, figure, c);
    }
  }
  // Runs after the loops so that the piece has all its cubes, and before the label is set up. A
  // piece without a counter simply gets no label.
  figure.Initialize();
  if (auto* counter = figure.GetComponent<MordaneScoreCounter>()) counter->SetupText();
}

}  // namespace Game::Shapes
