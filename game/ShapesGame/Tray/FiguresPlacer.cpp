/*
 * Sizes, orders and positions the level's pieces in the tray. SetFigures prepares a new level: it
 * picks a scale, shuffles, restores a fitting save and ends with LevelCreated, while
 * SetFiguresInRows does the actual placing, both for it and for outside callers. The layout reads
 * cached bounds, so each change of scale has to be followed by CacheData before the next
 * measurement. ShiftAfterFrame runs on CameraPositionTweaked and moves the waiting pieces by the
 * camera's level offset.
 */
#include "game/ShapesGame/Tray/FiguresPlacer.h"

#include <algorithm>

#include "engine/objects/Routine.h"
#include "engine/world/Camera.h"
#include "framework/Shared/Tools/Extensions.h"
#include "game/ShapesGame/Camera/CameraSetup.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Level/MordaneLevel.h"
#include "game/ShapesGame/Level/RowBoundaries.h"
#include "game/ShapesGame/Rules/TrayRows.h"
#include "game/ShapesGame/Saves/MordaneSaver.h"
#include "game/ShapesGame/Tray/BoardListing.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/World/FigureBounds.h"

namespace Game::Shapes {
namespace {

// Adds one entry per piece in the same order, with a default extent for a piece without bounds.
// SetFiguresInRows pairs places with pieces by index, so skipping one would shift all that follow.
std::vector<PieceExtent> Extents(const std::vector<Figure*>& pieces) {
  std::vector<PieceExtent> extents;
  for (const Figure* piece : pieces) {
    const FigureBounds* bounds = piece->Bounds();
    extents.push_back(bounds ? PieceExtent{bounds->CachedWidth(), bounds->CachedHeight()} : PieceExtent{});
  }
  return extents;
}

std::vector<Figure*> NotPlaced(const std::vector<Figure*>& pieces) {
  std::vector<Figure*> left;
  std::ranges::copy_if(pieces, std::back_inserter(left),
                       [](const Figure* piece) { return piece->GetFigureState() != FigureState::PutInHole; });
  return left;
}

}  // namespace

void FiguresPlacer::Inject(std::shared_ptr<ILevelViewProvider<MordaneLevel>> view, std::shared_ptr<MordaneSaver> saver,
                           std::shared_ptr<AnimationsSettingsData> settings,
                           std::shared_ptr<Corvath::Core::IProvider<RowBoundaries>> rows,
                           std::shared_ptr<Corvath::Core::IProvider<CameraSetup>> camera,
                           std::shared_ptr<engine::SignalBus> signalBus,
                           std::shared_ptr<Corvath::Utils::IRoutineProvider> routines,
                           std::shared_ptr<FigureScaler> scaler, std::shared_ptr<BoardListing> listing) {
  view_ = std::move(view);
  saver_ = std::move(saver);
  settings_ = std::move(settings);
  rows_ = std::move(rows);
  camera_ = std::move(camera);
  signalBus_ = std::move(signalBus);
  routines_ = std::move(routines);
  scaler_ = std::move(scaler);
  listing_ = std::move(listing);
}

void FiguresPlacer::Initialize() {
  tweaked_ = signalBus_->Subscribe<CameraPositionTweaked>([this] { routines_->StartRoutine(ShiftAfterFrame()); });
}

// Without a main camera the size counts as 1. With size 10 and a percent of 0.05 the scale is 0.5.
float FiguresPlacer::GetTargetScale(int rowsCount) const {
  const engine::Camera* camera = engine::Camera::Main();
  const float percent = rowsCount < 3 ? settings_->figureScalePercentForTwoRows : settings_->figureScalePercentForThreeRows;
  return (camera ? camera->OrthographicSize() : 1.0f) * percent;
}

void FiguresPlacer::ScaleAll(const std::vector<Figure*>& pieces, float scale) const {
  for (Figure* piece : pieces) {
    piece->GetTransform().SetLocalScale({scale, scale, scale});
    if (FigureBounds* bounds = piece->Bounds()) bounds->CacheData();
  }
  // Pieces flying back aim at the scale of the tray they return to.
  scaler_->SetTrayScale(scale);
}

void FiguresPlacer::SetFigures() {
  MordaneLevel* level = view_->Level();
  RowBoundaries* rows = rows_->Instance();
  if (level == nullptr || rows == nullptr) return;
  // Keeps the two layouts below out of the log until ShiftAfterFrame has moved the pieces.
  listing_active_ = false;
  std::vector<Figure*> pieces = level->Figures();
  // The row choice compares widths measured at the two-row scale, so that scale is applied and
  // cached first.
  ScaleAll(pieces, GetTargetScale(2));
  const TrayArea area = rows->Area();
  std::vector<float> widths;
  for (const PieceExtent& extent : Extents(pieces)) widths.push_back(extent.width);
  if (TrayRows::ChooseScale(widths, area.UsableWidth(), area.betweenFiguresDistance) == TrayScale::ThreeRows) {
    ScaleAll(pieces, GetTargetScale(3));
  }
  pieces = Corvath::Tools::Extensions::Shuffle(pieces);
  // The level takes over the shuffled order, so later layouts that read Figures() keep it.
  level->SetFigures(pieces);
  SetFiguresInRows(pieces);
  const MordaneSave& save = saver_->LastSave();
  // The save must hold positions, be wanted by the saver and match this level's address and
  // pieces; otherwise the fresh tray stands.
  if (!save.GatheredByUserState.Positions.empty() && saver_->ShouldUseSave() &&
      MordaneSaver::SaveIsSuitable(save, level->GatheredFigureAddress(), pieces)) {
    MordaneSaver::UpdateFromSave(save.GatheredByUserState.Positions, pieces);
  }
  // Hides all but the placed pieces; the layout below then shows those whose tray place is
  // visible.
  for (Figure* piece : pieces) piece->GetGameObject().SetActive(piece->GetFigureState() == FigureState::PutInHole);
  // The second pass closes the gaps left by pieces the save put in the board. With all pieces
  // placed it does nothing.
  SetFiguresInRows(NotPlaced(pieces));
  // Fired last, so listeners find the save restored and the tray laid out.
  signalBus_->Fire<LevelCreated>();
}

void FiguresPlacer::SetFiguresInRows(const std::vector<Figure*>& pieces) {
  RowBoundaries* rows = rows_->Instance();
  if (rows == nullptr || pieces.empty()) return;
  const std::vector<TrayPlace> places = TrayRows::Layout(Extents(pieces), rows->Area());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    Figure& piece = *pieces[i];
    piece.SetFigureInPositionWithoutOffset({places[i].x, TrayRows::TrayY, places[i].z});
    // The fit multiplies the current scale, so 0.5 with a fit of 0.8 becomes 0.4. The bounds are
    // cached again because the next layout measures from this reduced size.
    if (places[i].fit != 1) {
      piece.GetTransform().SetLocalScale(piece.GetTransform().LocalScale() * places[i].fit);
      if (FigureBounds* bounds = piece.Bounds()) bounds->CacheData();
    }
    piece.GetGameObject().SetActive(places[i].visible);
  }
  if (listing_active_ && view_->Level()) listing_->Log(*view_->Level());
}

engine::Routine FiguresPlacer::ShiftAfterFrame() {
  co_yield engine::WaitForNextFrame{};
  MordaneLevel* level = view_->Level();
  CameraSetup* camera = camera_->Instance();
  if (level == nullptr || camera == nullptr) co_return;
  // Pieces in the board are left where they are. A waiting piece at x 2 with a level offset of 0.5
  // moves to 1.5.
  for (Figure* piece : NotPlaced(level->Figures())) {
    piece->SetFigureInPosition(piece->GetTransform().Position() - camera->LevelOffset());
  }
  listing_active_ = true;
  // Called directly, since this shift does not pass through SetFiguresInRows, which does the
  // listing for later layouts.
  listing_->Log(*level);
}

}  // namespace Game::Shapes
