#pragma once

namespace Game {

// Whether the championship's leaderboard bar is shown: a running event whose bar the player sees (registered,
// or the configuration shows it to everyone). The championship answers; without it there is no bar.
class IChampionshipBar {
 public:
  virtual ~IChampionshipBar() = default;
  virtual bool IsBarActive() const = 0;
};

}  // namespace Game
