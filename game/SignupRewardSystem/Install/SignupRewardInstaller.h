#pragma once

#include "game/Shared/FeatureInstaller.h"

namespace Game {

// The sign-up reward in the composition root: its four signals, its saved state, settings and services.
class SignupRewardInstaller final : public FeatureInstaller {
 public:
  using FeatureInstaller::FeatureInstaller;
  void DeclareSignals() const;
  void BindServices() const;
};

}  // namespace Game
