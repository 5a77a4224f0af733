#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/objects/Transform.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Context/Provider.h"
#include "game/ShapesGame/Animation/FigureAnimation.h"
#include "game/ShapesGame/Figures/GatheredState.h"
#include "game/ShapesGame/Figures/WeakList.h"
#include "game/ShapesGame/Level/GatheredFigureSetup.h"
#include "game/ShapesGame/Level/IFiguresPlacer.h"
#include "game/ShapesGame/Level/RowBoundaries.h"
#include "game/ShapesGame/Rules/AreaSettingsData.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"

namespace Game::Shapes {

class Figure;
class GatheredFigure;

// The root of a shapes level area: builds the level's pieces when the level starts, keeps their list for
// the tray, the save and the counters, and fires the completion signals once the last piece is in.
class MordaneLevel final : public engine::Component {
 public:
  void Inject(std::shared_ptr<ILevelViewProvider<MordaneLevel>> view, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<FigureAnimation> animation,
              std::shared_ptr<Corvath::Core::IProvider<RowBoundaries>> rowBoundaries,
              std::shared_ptr<IFiguresPlacer> placer, std::shared_ptr<GatheredFigureSetup> setup);

  // Set by the area template.
  void SetAreaParts(engine::Transform* rowRoot, AreaSettingsData settings);
  engine::Transform* RowRoot() const { return rowRoot_.Get(); }
  const AreaSettingsData& AreaSettings() const { return areaSettings_; }

  const std::string& GatheredFigureAddress() const { return gatheredFigureAddress_; }
  void SetGatheredFigureAddress(std::string id) { gatheredFigureAddress_ = std::move(id); }

  GatheredFigure* InstantiatedGatheredFigure() const { return gatheredFigure_.Get(); }
  // The pieces the tray, the save and the tutorials work on, in tray order; empty once the level is won.
  std::vector<Figure*> Figures() const { return figures_.Live(); }
  // False when an entry of the list has been destroyed since.
  bool AllFiguresLive() const { return figures_.Live().size() == figureCount_; }
  void SetFigures(const std::vector<Figure*>& figures);
  const GatheredState* GetGatheredState() const { return gatheredState_.get(); }

  int AlreadyPutCount() const;
  int FiguresCount() const;
  bool IsLevelCompleting() const;
  bool AnyFigurePlaced() const;
  // Builds the pieces in their solved places and fires GatheredFigureInstantiated.
  void InstantiateFigures();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnLevelStarted();
  void OnFigurePutInHole();
  std::vector<Figure*> AllPieces() const;

  std::shared_ptr<ILevelViewProvider<MordaneLevel>> view_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<FigureAnimation> animation_;
  std::shared_ptr<Corvath::Core::IProvider<RowBoundaries>> rowBoundaries_;
  std::shared_ptr<IFiguresPlacer> placer_;
  std::shared_ptr<GatheredFigureSetup> setup_;
  engine::WeakRef<engine::Transform> rowRoot_;
  AreaSettingsData areaSettings_;
  std::string gatheredFigureAddress_;
  engine::WeakRef<GatheredFigure> gatheredFigure_;
  WeakList<Figure> figures_;
  std::size_t figureCount_ = 0;
  std::unique_ptr<GatheredState> gatheredState_;
  bool completed_ = false;
  engine::Subscription started_;
  engine::Subscription putInHole_;
};

}  // namespace Game::Shapes
