#pragma once

#include "game/Shared/FeatureInstaller.h"

namespace Game {

// The signals of the shell's systems in the composition root: score and rank, gift boxes, rewards and
// boosters, the no-ads offer and purchases, sessions and the notification schedule.
class ShellSystemsInstaller final : public FeatureInstaller {
 public:
  using FeatureInstaller::FeatureInstaller;
  void DeclareSignals() const;
};

}  // namespace Game
