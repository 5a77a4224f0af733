#pragma once

#include <memory>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Context/Provider.h"
#include "framework/Scripts/Utils/IRoutineProvider.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/ShapesGame/Animation/FigureScaler.h"
#include "game/ShapesGame/Settings/AnimationsSettingsData.h"
#include "game/ShapesGame/Camera/CameraSetup.h"
#include "game/ShapesGame/Level/IFiguresPlacer.h"
#include "game/ShapesGame/Saves/MordaneSaver.h"
#include "game/ShapesGame/Tray/BoardListing.h"
#include "game/ShapesGame/Level/RowBoundaries.h"
#include "engine/objects/Routine.h"

namespace Game::Shapes {

class Figure;
class MordaneLevel;

// Lays the level's pieces out in the tray: at the start of a level (shrunk, shuffled once, the in-progress
// save restored) and whenever the tray closes ranks; shifts them with the camera's framing one frame later.
class FiguresPlacer final : public engine::IInitializable, public IFiguresPlacer {
 public:
  void Inject(std::shared_ptr<ILevelViewProvider<MordaneLevel>> view, std::shared_ptr<MordaneSaver> saver,
              std::shared_ptr<AnimationsSettingsData> settings,
              std::shared_ptr<Corvath::Core::IProvider<RowBoundaries>> rows,
              std::shared_ptr<Corvath::Core::IProvider<CameraSetup>> camera, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<Corvath::Utils::IRoutineProvider> routines, std::shared_ptr<FigureScaler> scaler,
              std::shared_ptr<BoardListing> listing);

  void Initialize() override;
  void SetFigures() override;
  void SetFiguresInRows(const std::vector<Figure*>& pieces);
  // The two-row scale below three rows, else the three-row one, times the main camera's orthographic size.
  float GetTargetScale(int rowsCount) const;

 private:
  void ScaleAll(const std::vector<Figure*>& pieces, float scale) const;
  engine::Routine ShiftAfterFrame();

  std::shared_ptr<ILevelViewProvider<MordaneLevel>> view_;
  std::shared_ptr<MordaneSaver> saver_;
  std::shared_ptr<AnimationsSettingsData> settings_;
  std::shared_ptr<Corvath::Core::IProvider<RowBoundaries>> rows_;
  std::shared_ptr<Corvath::Core::IProvider<CameraSetup>> camera_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Corvath::Utils::IRoutineProvider> routines_;
  std::shared_ptr<FigureScaler> scaler_;
  std::shared_ptr<BoardListing> listing_;
  engine::Subscription tweaked_;
  // Once the first layout has been shifted, every layout is listed for scripts.
  bool listing_active_ = false;
};

}  // namespace Game::Shapes
