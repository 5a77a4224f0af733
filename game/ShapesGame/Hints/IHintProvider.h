#pragma once

#include <functional>

#include "engine/signals/Subscription.h"

namespace Game::Shapes {

struct HintCountChanged {
  int count = 0;
};
struct HintUsed {};

// The player's stock of shapes hints and its use on the current level.
class IHintProvider {
 public:
  virtual ~IHintProvider() = default;
  virtual int HintCount() const = 0;
  virtual int UsedHintCount() const = 0;
  virtual int UsedPaidHintCount() const = 0;
  // After every change of the stock, and after a hint paid by an ad (the stock unchanged).
  [[nodiscard]] virtual engine::Subscription OnHintCountChange(std::function<void(const HintCountChanged&)> handler) = 0;
  // After every hint shown.
  [[nodiscard]] virtual engine::Subscription OnHintUsed(std::function<void()> handler) = 0;
  virtual void AddHints(int count) = 0;
  // The hint button's press, after it blocked input; input is resumed whatever happens.
  virtual void TryUseHint() = 0;
  // True without a level; else whether a piece with its outline lit is off its solved place.
  virtual bool HintedFiguresNotOnPositions() const = 0;
  // The same over the pieces whose outline is not lit.
  virtual bool NotHintedFiguresNotOnPositions() const = 0;
  // Never below zero.
  virtual void RemoveHints(int count) = 0;
};

}  // namespace Game::Shapes
