#pragma once

namespace Game {

// The championship's loader of the bar after a level, placed in the level-end windows' templates: started
// once the window's own animations are over, it shows the bar when the championship has one to show.
class IChampionshipInfoLoader {
 public:
  virtual ~IChampionshipInfoLoader() = default;
  virtual void StartLoader() = 0;
};

}  // namespace Game
