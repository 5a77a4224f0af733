#pragma once

#include "game/Shared/FeatureInstaller.h"

namespace Game {

// The service windows in the composition root (the update, connection, private DNS, ads error and copied-text
// windows and the support window): their signals and their rows, numbered as the level loop's table numbers
// them.
class ServiceWindowsInstaller final : public FeatureInstaller {
 public:
  using FeatureInstaller::FeatureInstaller;
  void DeclareSignals() const;
  void BindRows() const;
};

}  // namespace Game
