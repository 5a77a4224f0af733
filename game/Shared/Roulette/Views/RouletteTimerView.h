#pragma once

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/ui/Text.h"
#include "game/Shared/Roulette/RouletteTimer.h"

namespace Game {

// The count-down to the next roulette day.
class RouletteTimerView final : public engine::Component {
 public:
  engine::WeakRef<engine::Text> text;

  // None bound: the text stays as the template has it.
  void Inject(std::vector<std::shared_ptr<RouletteTimer>> timer) {
    timer_ = timer.empty() ? nullptr : std::move(timer.front());
  }

 protected:
  void Update() override;

 private:
  std::shared_ptr<RouletteTimer> timer_;
};

}  // namespace Game
