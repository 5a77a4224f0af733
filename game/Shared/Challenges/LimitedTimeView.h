#pragma once

#include "engine/core/Lifetime.h"
#include "engine/objects/Transform.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shared/Views/Reminders/BumpAnimation.h"

namespace Game {

// The level's count-down window. The challenges feature fills and drives it; others find it among the open
// windows to point at its icon and bump its panel.
class LimitedTimeView : public Corvath::Ui::Window {
 public:
  engine::WeakRef<engine::Transform> TimerIcon;
  engine::WeakRef<BumpAnimation> TimerPanelBump;
};

}  // namespace Game
