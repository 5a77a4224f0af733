#pragma once

#include <memory>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/ShapesGame/Input/FigureSelector.h"
#include "game/ShapesGame/Tray/FiguresPlacer.h"

namespace Game::Shapes {

class MordaneLevel;

// Closes the tray's ranks: a pick lays out the pieces left in it, a return the pieces not in the board, a
// restart of a plain shapes level the pieces in it.
class FiguresScroll final : public engine::IInitializable {
 public:
  void Inject(std::shared_ptr<ILevelViewProvider<MordaneLevel>> view, std::shared_ptr<ILevelProvider> levels,
              std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<FigureSelector> selector,
              std::shared_ptr<FiguresPlacer> placer, std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges);

  void Initialize() override;

 private:
  void LayOut(bool includeAllButPlaced);

  std::shared_ptr<ILevelViewProvider<MordaneLevel>> view_;
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<FigureSelector> selector_;
  std::shared_ptr<FiguresPlacer> placer_;
  std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game::Shapes
