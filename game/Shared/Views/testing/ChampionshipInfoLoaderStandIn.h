#pragma once

#include "engine/objects/Component.h"
#include "game/Shared/IChampionshipInfoLoader.h"

namespace Game::testing {

// Stands in, in the shell's tests, for the championship's bar loader of the level-end windows: it counts
// its starts.
class ChampionshipInfoLoaderStandIn final : public engine::Component, public IChampionshipInfoLoader {
 public:
  void StartLoader() override { ++starts; }
  int starts = 0;
};

}  // namespace Game::testing
