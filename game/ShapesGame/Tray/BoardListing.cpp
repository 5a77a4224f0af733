/*
 * Logs one line with the level's address and piece count, then one line per piece that has cubes,
 * and changes nothing in the level. Log works out both points in world space, and ScreenText turns
 * them into whole pixels at the end. With no main camera or no gathered state it logs nothing.
 */
#include "game/ShapesGame/Tray/BoardListing.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/world/Camera.h"
#include "game/ShapesGame/Figures/Cube.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Figures/GatheredState.h"
#include "game/ShapesGame/Level/MordaneLevel.h"
#include "game/ShapesGame/Rules/DragBands.h"
#include "game/Shared/World/FigureBounds.h"

namespace Game::Shapes {
namespace {

const char* StateName(FigureState state) {
  switch (state) {
    case FigureState::Selected: return "Selected";
    case FigureState::PutInHole: return "PutInHole";
    case FigureState::Unselected: break;
  }
  return "Unselected";
}

std::string ScreenText(const engine::Camera& camera, engine::Vector3 world) {
  const engine::Vector3 screen = camera.WorldToScreenPoint(world);
  return std::to_string(static_cast<int>(std::lround(screen.x))) + "," +
         std::to_string(static_cast<int>(std::lround(screen.y)));
}

}  // namespace

void BoardListing::Log(const MordaneLevel& level) const {
  const engine::Camera* camera = engine::Camera::Main();
  const GatheredState* solved = level.GetGatheredState();
  if (camera == nullptr || solved == nullptr) return;
  const engine::Logger log("ShapesBoard");
  const std::vector<Figure*> pieces = level.Figures();
  log.Info(level.GatheredFigureAddress() + " pieces " + std::to_string(pieces.size()));
  for (const Figure* piece : pieces) {
    const std::vector<Cube*> cubes = piece->Cubes();
    if (cubes.empty()) continue;
    const bool placed = piece->GetFigureState() == FigureState::PutInHole;
    // A piece not in the board is listed at its initial position, even if it is being dragged at
    // that moment.
    const engine::Vector3 at = placed ? piece->GetTransform().Position() : piece->InitialPosition();
    // The cube's offset from its piece is carried to the listed position: piece at x 5, cube at 6,
    // listed at 2 gives 3.
    const engine::Vector3 cube = cubes.front()->GetTransform().Position() - piece->GetTransform().Position() + at;
    // Stays at its default when the gathered state has no entry for this piece.
    engine::Vector3 target;
    for (const FigureGatheredPosition& entry : solved->Positions()) {
      if (entry.Figure.Get() == piece) target = entry.GatheredPosition;
    }
    const float depth = piece->Bounds() ? piece->Bounds()->CachedHeight() : 0.0f;
    const float targetZ = DragBands::TargetZFor(target.z, piece->GetBottomCubeZ(), depth, screen_->MinMaxVertical().y);
    // The board lies in x and z, so the finger's y offset is taken from z: target x 3 with offset
    // 0.5 gives finger x 2.5.
    const engine::Vector3 finger{target.x - settings_->xFigureFromFingerOffset, 0,
                                 targetZ - settings_->yFigureFromFingerOffset};
    log.Info(piece->GetGameObject().Name() + " " + StateName(piece->GetFigureState()) +
             (piece->GetGameObject().ActiveSelf() ? "" : " hidden") + " cube " + ScreenText(*camera, cube) + " drop " +
             ScreenText(*camera, finger));
  }
}

}  // namespace Game::Shapes
