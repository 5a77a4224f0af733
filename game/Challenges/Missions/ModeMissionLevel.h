#pragma once

#include <memory>

#include "game/Challenges/Missions/MissionLevel.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"

namespace Game {

class BottleSelection;
class VantrelLevel;
namespace Shapes {
class FigureSelector;
class MordaneLevel;
}  // namespace Shapes

// Both modes' levels as the missions read them. A mode that is not installed is passed as none.
class ModeMissionLevel final : public IMissionLevel {
 public:
  struct Parts {
    std::shared_ptr<ILevelViewProvider<VantrelLevel>> sortLevel;
    std::shared_ptr<ILevelViewProvider<Shapes::MordaneLevel>> shapesLevel;
    std::shared_ptr<BottleSelection> bottles;
    std::shared_ptr<Shapes::FigureSelector> figures;
  };
  explicit ModeMissionLevel(Parts parts) : parts_(std::move(parts)) {}

  LevelContent* SortContent() const override;
  LevelContent* SortRestoredState() const override;
  bool AllBottlesCompleted() const override;
  bool AllBottlesPrecompleted() const override;
  bool ShapesLevelCompleting() const override;
  MissionHook OnPiecePlaced(std::function<void()> listener) override;
  MissionHook OnSelection(GameMode mode, std::function<void()> listener) override;

 private:
  VantrelLevel* Sort() const;

  Parts parts_;
};

}  // namespace Game
