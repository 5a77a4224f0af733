#pragma once

#include <memory>
#include <vector>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Sequence.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/ShapesGame/Animation/FigureAnimation.h"

namespace Game::Shapes {

class Figure;
class MordaneLevel;

// Shows one piece where it belongs.
class IHint {
 public:
  virtual ~IHint() = default;
  // Whether a piece is left to hint: one lying in sight in the tray with its outline not yet lit.
  virtual bool CanHint() const = 0;
  // Lights the chosen piece's outline and pulses the piece, then resumes input.
  virtual void Use() = 0;
};

// Hints the smallest piece the player can see and pick in the tray (the earlier in the level's list among
// equals); its pulse stops when the player lifts it.
class Hint final : public IHint {
 public:
  using Inject = engine::Constructor<std::shared_ptr<ILevelViewProvider<MordaneLevel>>,
                                     std::shared_ptr<engine::SignalBus>, std::shared_ptr<FigureAnimation>>;
  Hint(std::shared_ptr<ILevelViewProvider<MordaneLevel>> view, std::shared_ptr<engine::SignalBus> signalBus,
       std::shared_ptr<FigureAnimation> animation)
      : view_(std::move(view)), signalBus_(std::move(signalBus)), animation_(std::move(animation)) {}

  bool CanHint() const override { return Choose() != nullptr; }
  void Use() override;

  // Null when no piece qualifies.
  Figure* Choose() const;

 private:
  void Pulse(Figure& piece);

  std::shared_ptr<ILevelViewProvider<MordaneLevel>> view_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<FigureAnimation> animation_;
  engine::Sequence figureScaleSequence_;
};

}  // namespace Game::Shapes
