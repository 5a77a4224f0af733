/*
 * Turns pointer positions into world positions for the piece in the hand. A drag start gives the
 * selector a tween that refreshes the hologram during the lift; a drag move casts a ray onto the
 * background layer, stores the new target in the selector and places the piece there. The
 * selection lives in the selector, so moving and refreshing do nothing while it holds no piece.
 */
#include "game/ShapesGame/Input/FigureMovement.h"

#include "engine/tweens/Tweens.h"
#include "engine/world/Physics.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Figures/GatheredFigure.h"
#include "game/ShapesGame/Level/MordaneLevel.h"
#include "game/ShapesGame/Rules/DragBands.h"
#include "game/Shared/World/FigureBounds.h"

namespace Game::Shapes {

void FigureMovement::Inject(std::shared_ptr<ILevelViewProvider<MordaneLevel>> view,
                            std::shared_ptr<AnimationsSettingsData> settings, std::shared_ptr<FigureSelector> selector,
                            std::shared_ptr<MordaneLayersProvider> layers,
                            std::shared_ptr<MordaneLevelScreenBoundaries> screen) {
  view_ = std::move(view);
  settings_ = std::move(settings);
  selector_ = std::move(selector);
  layers_ = std::move(layers);
  screen_ = std::move(screen);
}

void FigureMovement::TryGetFigure(const VelloricGames::Input::DragInfo& info, const engine::Camera& camera,
                                  float clickRadius) {
  // The tween's value is ignored: each step only calls SetHologram, so the landing is followed
  // while the piece rises even if the finger rests.
  const engine::Tween hologram = engine::Tweens::Value(0.0f, 1.0f, settings_->moveUpTime, [this](float) { SetHologram(); });
  selector_->TryGetFigure(info.StartPosition(), camera, clickRadius, hologram);
}

void FigureMovement::MoveFigure(const VelloricGames::Input::DragInfo& info, const engine::Camera& camera) {
  Figure* figure = selector_->SelectedFigure();
  if (figure == nullptr) return;
  const engine::Vector2 screen = info.CurrentPosition();
  const auto hit = engine::Physics::Raycast(camera.ScreenPointToRay({screen.x, screen.y, 0}),
                                            FigureSelector::PointerRayLength, layers_->backgroundTransparentLayer);
  if (!hit) return;
  // World y is the height here, so the settings' y offset is added to z.
  const engine::Vector3 target{hit->point.x + settings_->xFigureFromFingerOffset, settings_->moveUpHeight,
                               hit->point.z + settings_->yFigureFromFingerOffset};
  // Stored before the piece is placed, because the selector's lift tween reads it on each step and
  // so heads for the newest finger position.
  selector_->SetTargetPosition(target);
  const float depth = figure->Bounds() ? figure->Bounds()->CachedHeight() : 0.0f;
  const float correction = DragBands::Correction(target.z, depth, screen_->MinMaxVertical().y);
  // With target z 6, scale 0.5, a bottom cube z of -2 and a correction of 0.5, the piece goes to 6
  // - (-1 + 0.5) = 6.5.
  const float lowering = figure->GetTransform().LocalScale().z * figure->GetBottomCubeZ();
  figure->GetTransform().SetPosition({target.x, target.y, target.z - (lowering + correction)});
  SetHologram();
}

void FigureMovement::SetHologram() {
  Figure* figure = selector_->SelectedFigure();
  if (figure == nullptr) return;
  FigureSnapState landing;
  if (!figure->CanBePutInHole(layers_->gridLayer, landing)) {
    figure->SetActiveHologram(false);
    return;
  }
  if (!figure->IsActiveHologram()) figure->SetActiveHologram(true);
  const MordaneLevel* level = view_->Level();
  // Without a level or its gathered figure both parity flags are passed as false.
  const GatheredFigure* gathered = level ? level->InstantiatedGatheredFigure() : nullptr;
  figure->SnapHologram(gathered != nullptr && gathered->IsOddRowsNumber(),
                       gathered != nullptr && gathered->IsOddColumnsNumber(), landing);
}

}  // namespace Game::Shapes
