#pragma once

#include "game/Shared/FeatureInstaller.h"

namespace Game::Ads {

// The ad breaks in the composition root: their signals and their rows, numbered as the level loop's table
// numbers them. The level loop's own rows hold the interstitials and banners of the level's road.
class AdBreaksInstaller final : public FeatureInstaller {
 public:
  using FeatureInstaller::FeatureInstaller;
  void DeclareSignals() const;
  void BindRows() const;
};

}  // namespace Game::Ads
